// Enemy templates: role kinds, hit points and defence by level, copies, resistances.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/Localize.h"
#include "src/data/EnemySkinData.h"

namespace {

using data::EnemySkinData;
using data::RoleType;
using data::WeaponTypes;
using nlohmann::json;

// Starts from a new record for each row, so no values carry over from one case to the next.
EnemySkinData Read(const json& row) {
    EnemySkinData enemy;
    enemy.SetData(row);
    return enemy;
}

TEST(EnemySkin, TableRoleKindsCountFromHostage) {
    // The cell counts from Hostage at 1 up to EnemyBox at 10, and the text "3" works like the
    // number. For 0, 11, -2 and the unreadable "x" the new record keeps its Identity default.
    const std::vector<std::pair<json, RoleType>> cases = {
        {1, RoleType::Hostage},    {2, RoleType::EnemyVip},     {3, RoleType::EnemyBoss},
        {4, RoleType::EnemyRifle}, {7, RoleType::EnemyRpg},     {9, RoleType::EnemyHelicopter},
        {10, RoleType::EnemyBox},  {"3", RoleType::EnemyBoss},  {0, RoleType::Identity},
        {11, RoleType::Identity},  {-2, RoleType::Identity},    {"x", RoleType::Identity}};
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(cell.dump());
        EXPECT_EQ(Read(json{{"ID", "74001"}, {"RoleType", cell}}).RoleType, expected);
    }
    // An out-of-range kind leaves what the record already held.
    EnemySkinData copy;
    copy.RoleType = RoleType::EnemyTank;
    copy.SetData(json{{"RoleType", 12}});
    EXPECT_EQ(copy.RoleType, RoleType::EnemyTank);
}

TEST(EnemySkin, StatsGrowLinearlyUpToTheTopLevel) {
    const EnemySkinData enemy =
        Read(json{{"ID", "74001"}, {"LevelHp1", 100}, {"LevelHp100", 1090}, {"LevelDef1", 10}, {"LevelDef100", "300"}});
    EXPECT_EQ(enemy.LevelMax, 100);
    // There are 99 steps between level 1 and level 100, so the growth per level is (1090 - 100) /
    // 99 = 10. Dividing by 100 would miss the level 100 column.
    EXPECT_FLOAT_EQ(enemy.RateP0Hp, 10.0f);
    EXPECT_FLOAT_EQ(enemy.RateP1Def, 290.0f / 99.0f);
    struct Case {
        int level, hp, def;
    };
    // Defence: floor(2.9292929 * (level - 1) + 10).
    const std::vector<Case> cases = {{1, 100, 10}, {2, 110, 12}, {50, 590, 153}, {99, 1080, 297},
                                     {100, 1090, 300}, {150, 1590, 446}, {0, 90, 7}};
    // Hit points follow 10 * (level - 1) + 100, so level 50 gives 590. The level itself is not
    // clamped: 150 runs on past the top to 1590 and 0 drops one step below the base to 90. Defence
    // at level 50 is 153.5 before flooring and becomes 153.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(enemy.GetHpByLevel(c.level), c.hp);
        EXPECT_EQ(enemy.GetDefByLevel(c.level), c.def);
    }
}

TEST(EnemySkin, ShrinkingStatsAndExtremeLevelsStayInRange) {
    // The growth may be negative: (10 - 1000) / 99 = -10 per level, which gives 990 at level 2. At
    // level 2000000000 the result is around -20 billion, so it has to be held at the smallest int
    // because converting it directly would be undefined.
    const EnemySkinData enemy = Read(json{{"LevelHp1", 1000}, {"LevelHp100", 10}});
    EXPECT_EQ(enemy.GetHpByLevel(100), 10);
    EXPECT_EQ(enemy.GetHpByLevel(2), 990);
    EXPECT_EQ(enemy.GetHpByLevel(2000000000), INT32_MIN);
    const EnemySkinData strong = Read(json{{"LevelHp1", 1}, {"LevelHp100", 2000000000}});
    EXPECT_EQ(strong.GetHpByLevel(2000000000), INT32_MAX);
}

TEST(EnemySkin, ATemplateHasLevelOneButNoStatsUntilItsLevelIsSet) {
    EnemySkinData enemy = Read(json{{"LevelHp1", 100}, {"LevelHp100", 1090}, {"LevelDef1", 5}, {"LevelDef100", 104}});
    EXPECT_EQ(enemy.EquipLevel(), 1);
    EXPECT_EQ(enemy.EquipP0Hp(), 0);
    EXPECT_EQ(enemy.EquipP1Def(), 0);
    // The equipped stats are computed when the level is set, not when the row is read. Level 50
    // gives 10 * 49 + 100 = 590 hit points and 1 * 49 + 5 = 54 defence. Code that skips this call
    // works with an enemy of 0 hit points, even though its level already reads 1.
    enemy.SetEquipLevel(50);
    EXPECT_EQ(enemy.EquipLevel(), 50);
    EXPECT_EQ(enemy.EquipP0Hp(), 590);
    EXPECT_EQ(enemy.EquipP1Def(), 54);
}

TEST(EnemySkin, ACopyTakesTheTemplateAndLeavesItAlone) {
    EnemySkinData tpl = Read(json{{"ID", "73001"},         {"RoleType", 3},          {"SubType", 2},
                                  {"Name", "ENEMY_NAME_73001"}, {"Prefab", "EnemyBoss01"}, {"WeaponId", "1100301"},
                                  {"AddedWeaponIds", "3100101"}, {"LevelHp1", 2000},  {"LevelHp100", 21800},
                                  {"LevelDef1", 40},       {"LevelDef100", 535},     {"Rss", "r1:30"},
                                  {"DropCoin", 300},       {"DropDiamond", 5}});
    // The level is set before copying so that the copy has computed state to take over, not just
    // columns. With a growth of 200 the template has 2000 + 2 * 200 = 2400 hit points.
    tpl.SetEquipLevel(3);
    EnemySkinData copy;
    copy.AssignFrom(tpl);
    EXPECT_EQ(copy.ToString(), tpl.ToString());
    EXPECT_EQ(copy.EquipLevel(), 3);
    EXPECT_EQ(copy.EquipP0Hp(), tpl.EquipP0Hp());
    // The resistance has to work on the copy too: "r1:30" takes 30 percent off rifle damage,
    // leaving a factor of 0.7.
    EXPECT_FLOAT_EQ(copy.GetDamageFactor(WeaponTypes::Rifle), 0.7f);

    // From here on only the copy changes. The template must keep its level 3 and its rifle factor,
    // since many enemies may be copied from one template.
    copy.SetEquipLevel(100);
    copy.Rss = "r2:10";
    EXPECT_EQ(copy.EquipP0Hp(), 21800);
    EXPECT_EQ(tpl.EquipLevel(), 3);
    EXPECT_FLOAT_EQ(tpl.GetDamageFactor(WeaponTypes::Rifle), 0.7f);
}

TEST(EnemySkin, TextFormNamesEveryColumn) {
    const EnemySkinData enemy = Read(json{{"ID", "73001"}, {"RoleType", 3}, {"SubType", 2}, {"Name", "ENEMY_NAME_73001"},
                                          {"Prefab", "EnemyBoss01"}, {"WeaponId", "1100301"},
                                          {"AddedWeaponIds", "3100101"}, {"LevelHp1", 2000}, {"LevelHp100", 21800},
                                          {"LevelDef1", 40}, {"LevelDef100", 535}, {"Rss", "r1:30"},
                                          {"DropCoin", 300}, {"DropDiamond", 5}});
    // The role is printed by its name although the cell holds 3, and Name is printed localized.
    // DBName below still returns the raw key.
    EXPECT_EQ(enemy.ToString(), "ID=73001 RoleType=EnemyBoss SubType=2 Name=" + core::Localize("ENEMY_NAME_73001") +
                                    " Prefab=EnemyBoss01 WeaponId=1100301 AddedWeaponIds=3100101 LevelHp1=2000"
                                    " LevelHp100=21800 LevelDef1=40 LevelDef100=535 Rss=r1:30 DropCoin=300 DropDiamond=5");
    EXPECT_EQ(enemy.DBName(), "ENEMY_NAME_73001");
}

// One resistance text with its expected outcome: whether any entry exists, the damage factor for
// each of the four weapon kinds, and the number of stored entries.
struct RssCase {
    const char* rss;
    bool any;
    float rifle, snipe, gatling, scatter;
    std::size_t entries;
};

TEST(EnemySkin, ResistanceParser) {
    // The text is split at '-' into pieces and each piece at ':' into key and percentage. The
    // factor is 1 - percentage / 100, so "r4:12.5" gives 0.875. A piece without ':' is dropped,
    // but "r2:abc" is stored with the value 0: it counts as an entry and reduces nothing.
    const std::vector<RssCase> cases = {
        {"r1:30-r3:20", true, 0.7f, 1, 0.8f, 1, 2},
        {"r1:30-r3:-20", true, 0.7f, 1, 1, 1, 2},  // the minus splits: r3 reads 0, "20" is skipped
        {"r2:50-r4:12.5", true, 1, 0.5f, 1, 0.875f, 2},
        {"r1:30-r1:50", true, 0.5f, 1, 1, 1, 1},   // a later value replaces an earlier one
        {"r1:1:2-r2:40", true, 1, 0.6f, 1, 1, 1},  // a piece with two ':' is skipped
        {"r2", false, 1, 1, 1, 1, 0},
        {"r2:abc", true, 1, 1, 1, 1, 1},
        {"r5:40", true, 1, 1, 1, 1, 1},             // stored, but no weapon finds it
        {"r0", false, 1, 1, 1, 1, 0},
        {"0", false, 1, 1, 1, 1, 0},
        {"null", false, 1, 1, 1, 1, 0},
        {"", false, 1, 1, 1, 1, 0},
    };
    for (const RssCase& c : cases) {
        SCOPED_TRACE(c.rss);
        const EnemySkinData enemy = Read(json{{"Rss", c.rss}});
        EXPECT_EQ(enemy.HasRss(), c.any);
        // Entries are counted by distinct key, which is why "r1:30-r1:50" holds one and not two.
        EXPECT_EQ(enemy.RssDic().Count(), c.entries);
        EXPECT_FLOAT_EQ(enemy.GetDamageFactor(WeaponTypes::Rifle), c.rifle);
        EXPECT_FLOAT_EQ(enemy.GetDamageFactor(WeaponTypes::Snipe), c.snipe);
        EXPECT_FLOAT_EQ(enemy.GetDamageFactor(WeaponTypes::Gatling), c.gatling);
        EXPECT_FLOAT_EQ(enemy.GetDamageFactor(WeaponTypes::Scatter), c.scatter);
        EXPECT_FLOAT_EQ(enemy.GetDamageFactor(WeaponTypes::Grenade), 1.0f) << "only four weapon kinds resist";
    }
}

TEST(EnemySkin, WeaponLookupsOfResistances) {
    const EnemySkinData enemy = Read(json{{"Rss", "r3:0-r5:40"}});
    // A value of -1 cannot come from this row, so reading 0 afterwards proves that the output was
    // written, on the hit here and on the miss below.
    float value = -1;
    EXPECT_TRUE(enemy.TryGetWeaponRss(WeaponTypes::Gatling, value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(enemy.HasRss(WeaponTypes::Gatling)) << "a resistance of 0 still exists";
    value = -1;
    EXPECT_FALSE(enemy.TryGetWeaponRss(WeaponTypes::Rifle, value));
    EXPECT_EQ(value, 0.0f) << "a miss gives 0";
    EXPECT_FALSE(enemy.TryGetWeaponRss(WeaponTypes::Rpg, value));
    // The stored key r5 maps to no weapon kind, yet asking for Identity does not find it. Identity
    // means no weapon and never matches an entry.
    EXPECT_FALSE(enemy.HasRss(WeaponTypes::Identity));
    // The keys keep the order written, for the on-screen icons.
    std::vector<std::string> keys;
    for (const auto& [key, v] : enemy.RssDic()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"r3", "r5"}));
}

TEST(EnemySkin, ResistanceKeysToWeaponKinds) {
    // Keys are case-sensitive and limited to r1 through r4 here. Everything else, including "R1"
    // and the empty text, maps to Identity.
    const std::vector<std::pair<std::string, WeaponTypes>> cases = {
        {"r1", WeaponTypes::Rifle},  {"r2", WeaponTypes::Snipe},    {"r3", WeaponTypes::Gatling},
        {"r4", WeaponTypes::Scatter}, {"r0", WeaponTypes::Identity}, {"r5", WeaponTypes::Identity},
        {"R1", WeaponTypes::Identity}, {"", WeaponTypes::Identity}};
    for (const auto& [key, type] : cases) EXPECT_EQ(EnemySkinData::RssKeyToWeaponType(key), type) << key;
}

TEST(EnemySkin, AddedWeaponIds) {
    // A doubled '-' keeps an empty id between its neighbours, so users of the list must be ready
    // for one. The texts "", "null" and "0" mean no weapons and give an empty list, not a list
    // with one useless id.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"1100301-3100101", {"1100301", "3100101"}},
        {"1100301--3100101", {"1100301", "", "3100101"}},
        {"4100101", {"4100101"}},
        {"", {}},
        {"null", {}},
        {"0", {}},
    };
    for (const auto& [text, ids] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Read(json{{"AddedWeaponIds", text}}).GetAddedWeaponIds(), ids);
    }
}

}  // namespace
