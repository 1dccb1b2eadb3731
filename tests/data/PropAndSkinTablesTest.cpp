// The prop table (kinds, fixed ids, the levels that drop an item) and the player skin table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/Localize.h"
#include "src/data/LevelData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"

namespace {

using data::PropData;
using nlohmann::json;

// A new record starts with Star 1, but loading a row without that column sets it to 0, so the
// default doesn't survive LoadData. The ID cell is a number here and must still become the text
// "66102".
TEST(PropData, ReadsARowAndKeepsItsDefaults) {
    const PropData fresh;
    EXPECT_EQ(fresh.Star, 1);
    EXPECT_EQ(fresh.PropType, 0);
    EXPECT_TRUE(fresh.ProduceLevels().Empty());

    PropData p;
    p.LoadData({{"ID", 66102}, {"Name", "PROP_66102"}, {"PropType", "2"}, {"Sprite", "card2"}, {"Param", 500}});
    EXPECT_EQ(p.ID, "66102");
    EXPECT_EQ(p.PropType, 2);
    EXPECT_EQ(p.Star, 0);  // a row without the column
    EXPECT_EQ(p.Param, 500);
    // Compares the whole line, so the order of the fields is fixed too. The name appears
    // localized, not as its key.
    EXPECT_EQ(p.ToString(),
              "ID=66102 Name=" + core::Localize("PROP_66102") + " PropType=2 Star=0 Sprite=card2 Param=500");

    // Only the exact id "63002" is the coin; its neighbour "63003" and empty text are not.
    EXPECT_TRUE(PropData::IsPropCoin("63002"));
    EXPECT_FALSE(PropData::IsPropCoin("63003"));
    EXPECT_FALSE(PropData::IsPropCoin(""));
}

TEST(PropData, ItemAndPartPagesByKind) {
    struct Case {
        int type;
        bool item, part, type5;
    };
    // Kinds 1 and 2 belong to the item page, 4 and 5 to the part page, and 5 has a flag of its own
    // besides. Kinds 0, 3, 6 and -1 are on neither page, so the two tests are not opposites.
    const std::vector<Case> cases = {{0, false, false, false}, {1, true, false, false}, {2, true, false, false},
                                     {3, false, false, false}, {4, false, true, false}, {5, false, true, true},
                                     {6, false, false, false}, {-1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PropData p;
        p.PropType = c.type;
        EXPECT_EQ(p.IsItemProp(), c.item);
        EXPECT_EQ(p.IsPartProp(), c.part);
        EXPECT_EQ(p.IsPropType5(), c.type5);
    }
}

// Builds a level with just the fields the collection looks at: its mode and the three items it
// must drop. The other fields keep their defaults.
std::shared_ptr<data::LevelData> Level(const std::string& id, int mode, const std::string& d1, const std::string& d2,
                                       const std::string& d3) {
    auto level = std::make_shared<data::LevelData>();
    level->ID = id;
    level->Mode = mode;
    level->MustDrop1 = d1;
    level->MustDrop2 = d2;
    level->MustDrop3 = d3;
    return level;
}

// A level counts when its Mode is 1 and any of its three MustDrop fields equals the prop's ID. The
// first three levels hold 65101 in a different field each, 81104 drops another item, and 84201 and
// 85101 drop the right one in the wrong mode.
TEST(PropData, ProduceLevelsAreTheNormalLevelsThatAlwaysDropTheItem) {
    PropData::LevelMap levels;
    levels.Add("81101", Level("81101", 1, "65101", "", ""));
    levels.Add("81102", Level("81102", 1, "61001", "65101", ""));
    levels.Add("81103", Level("81103", 1, "", "", "65101"));
    levels.Add("81104", Level("81104", 1, "65102", "", ""));
    levels.Add("84201", Level("84201", 2, "65101", "", ""));  // uncharted
    levels.Add("85101", Level("85101", 0, "65101", "", ""));  // dungeon
    // A key may have no level behind it. The collection has to skip it before it looks at Mode.
    levels.Add("81105", nullptr);

    PropData p;
    p.LoadData({{"ID", "65101"}});
    for (int pass = 0; pass < 2; ++pass) {  // a second collection replaces, never doubles
        SCOPED_TRACE(pass);
        p.CollectProduceLevels(levels);
        std::vector<std::string> keys;
        for (const auto& [key, level] : p.ProduceLevels()) keys.push_back(key);
        // Comparing vectors checks the order and the number of the levels as well, so a doubled
        // entry would show.
        EXPECT_EQ(keys, (std::vector<std::string>{"81101", "81102", "81103"}));
    }

    // A record without an id does not match the levels' empty cells.
    PropData blank;
    // Level 81101 has an empty MustDrop2. Comparing ids without first checking for an empty one
    // would put that level into the result.
    blank.CollectProduceLevels(levels);
    EXPECT_TRUE(blank.ProduceLevels().Empty());
}

TEST(PlayerSkinData, OnlyOneMeansMaleAndTheRoleIsAlwaysThePlayer) {
    struct Case {
        json gender;  // null: column absent
        data::GenderType expected;
    };
    const std::vector<Case> cases = {{1, data::GenderType::Male},    {"1", data::GenderType::Male},
                                     {0, data::GenderType::Female},  {2, data::GenderType::Female},
                                     {nullptr, data::GenderType::Female}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gender.dump());
        json row = {{"ID", "10001"}};
        // A null case leaves the column out altogether, so it tests a missing key and not a cell
        // that holds null.
        if (!c.gender.is_null()) row["Gender"] = c.gender;
        data::PlayerSkinData s;
        s.SetData(row);
        EXPECT_EQ(s.Gender, c.expected);
        // The row has no column for the role; SetData sets it. A record that was never loaded
        // keeps Identity, as checked below.
        EXPECT_EQ(s.RoleType, data::RoleType::Player);
        EXPECT_EQ(s.SubType, 0);
    }
    const data::PlayerSkinData fresh;
    // A new record is Male, yet a loaded row without the column is Female, so the default holds
    // only until SetData runs.
    EXPECT_EQ(fresh.Gender, data::GenderType::Male);
    EXPECT_EQ(fresh.RoleType, data::RoleType::Identity);
}

// ToString leaves out PriceType and Price, so those two need checks of their own. The other
// columns are covered by comparing the complete text.
TEST(PlayerSkinData, ReadsEveryColumnAndListsAllButThePrice) {
    data::PlayerSkinData s;
    s.SetData({{"ID", "10002"},       {"Prefab", "Player_Female01"}, {"Sprite", "Avatar02"}, {"Gender", 2},
               {"Name", "SKIN_10002"}, {"PriceType", "63003"},       {"Price", 680},         {"P0Power", 40},
               {"P1Attack", 5.5},      {"P2Critical", 2},             {"P3Rate", 1},          {"P4Mag", 3},
               {"P5Reload", 0.3},      {"P6Acc", 4},                  {"P7AccDrop", 0.5},     {"P8AccRecover", 2},
               {"P9Agility", 7},       {"P10Hp", 120},                {"P11Def", 15}});
    EXPECT_EQ(s.PriceType, "63003");
    EXPECT_EQ(s.Price, 680);
    EXPECT_FLOAT_EQ(s.P5Reload, 0.3f);
    EXPECT_EQ(s.P10Hp, 120);
    EXPECT_EQ(s.Name(), core::Localize("SKIN_10002"));
    const std::string text = s.ToString();
    // Numbers are written in their short form: 5.5 and 0.3 keep their fraction, while a whole
    // value such as 2 has no decimal point.
    EXPECT_EQ(text, "ID=10002 Prefab=Player_Female01 Sprite=Avatar02 Gender=Female Name=" + core::Localize("SKIN_10002") +
                        " P0Power=40 P1Attack=5.5 P2Critical=2 P3Rate=1 P4Mag=3 P5Reload=0.3 P6Acc=4 P7AccDrop=0.5"
                        " P8AccRecover=2 P9Agility=7 P10Hp=120 P11Def=15");
    // Through the base, as the battle holds it.
    const data::RoleSkinData& asBase = s;
    // The base's ToString must lead to the skin's own version, or code that holds only a
    // RoleSkinData would print less.
    EXPECT_EQ(asBase.ToString(), text);
}

}  // namespace
