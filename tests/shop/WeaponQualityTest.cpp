// The weapon progression rules and quality looks: levels, prices, materials, colours, star icons,
// rank and type names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/WeaponStarData.h"
#include "src/data/WeaponStarUpPriceData.h"
#include "src/shop/WeaponQuality.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameHelper;
using data::WeaponTypes;
using engine::Color;
using engine::LogLevel;
using shop::WeaponQuality;

struct IntCase {
    int in;
    int out;
};

// Takes the rule as a plain function pointer, which fits static methods such as
// WeaponQuality::QueryMaxLevel. A wrong row is reported with the rule's name and input, and the
// remaining rows still run.
void ExpectTable(const char* what, int (*rule)(int), const std::vector<IntCase>& cases) {
    for (const IntCase& c : cases) EXPECT_EQ(rule(c.in), c.out) << what << "(" << c.in << ")";
}

// The rules under test read process-wide state: the GameHelper dictionaries, the colour tables and
// the localization lookup. Resetting it around each test keeps rows and tables added by one from
// showing up in the next.
class WeaponQualityTest : public ::testing::Test {
protected:
    void SetUp() override { GameHelper::ResetForTests(); }
    void TearDown() override {
        GameHelper::ResetForTests();
        WeaponQuality::SetColorTables({}, {}, {});
        core::LocalizationUtility::SetTableLookup({});
    }

    // Registers a record under the base ID followed by a two-digit star: "14001" with star 3
    // becomes "1400103", with star 10 "1400110". Only the three fields set here are filled; the
    // rest keep their defaults.
    static std::shared_ptr<data::WeaponStarData> AddStar(const std::string& base, int star) {
        auto record = std::make_shared<data::WeaponStarData>();
        record->WeaponBaseID = base;
        record->Star = star;
        record->WeaponID = base + (star < 10 ? "0" : "") + std::to_string(star);
        GameHelper::Instance().WeaponStarDataDic.Add(record->WeaponID, record);
        return record;
    }

    // Lives as long as the fixture object, so its counts cover a single test.
    engine::LogCapture log_;
};

TEST_F(WeaponQualityTest, LevelsAndMaterialsByStar) {
    // Ten levels per star up to star 4, then five: star 7 gives 40 + 3 * 5 = 55 and star 10 gives
    // 70. The inputs outside 1 to 10 fall back to 60, which is star 8's value and not the highest
    // one.
    ExpectTable("QueryMaxLevel", WeaponQuality::QueryMaxLevel,
                {{-1, 60}, {0, 60}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 45}, {6, 50}, {7, 55}, {8, 60},
                 {9, 65}, {10, 70}, {11, 60}});
    EXPECT_EQ(WeaponQuality::QueryMaxLevelWeapon(), 60);
    EXPECT_EQ(WeaponQuality::QueryMaxLevelMerc(), 70);

    ExpectTable("QueryStarUpMaterials", WeaponQuality::QueryStarUpMaterials,
                {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 1}});
    // Mercenaries follow the weapon counts up to star 7 but still need two at star 10, where a
    // weapon needs one.
    ExpectTable("QueryMercStarUpMaterialCount", WeaponQuality::QueryMercStarUpMaterialCount,
                {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {10, 2}, {11, 1}});
    // The result is the star that opens the band: 3 to 5 give 3, 6 to 10 give 6. Outside 1 to 10
    // the input comes back unchanged, negatives included.
    ExpectTable("QueryMercStarUpMaterialStar", WeaponQuality::QueryMercStarUpMaterialStar,
                {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 6}, {10, 6}, {11, 11}, {-2, -2}});
}

// The rows fit 10 * level^1.8 + 90 with the fraction cut, not rounded: level 2 gives 34.8 + 90 =
// 124.8 and costs 124, level 10 gives 630.96 + 90 and costs 720. Level 0 leaves the bare 90.
TEST_F(WeaponQualityTest, LevelUpCoinIsSinglePrecision) {
    // In double precision 32^1.8 is exactly 512 and level 32 would cost 5210; the float power
    // lands just below it.
    ExpectTable("QueryLevelUpCoin", WeaponQuality::QueryLevelUpCoin,
                {{0, 90}, {1, 100}, {2, 124}, {3, 162}, {10, 720}, {31, 4925}, {32, 5209}, {33, 5501}, {60, 15963}});
}

TEST_F(WeaponQualityTest, StarUpPrices) {
    // Both rows are 1000 times the first argument. For (3, 30) alone, 100 times the second would
    // fit as well; (8, 1) rules that out.
    EXPECT_EQ(WeaponQuality::QueryStarUpCoin(3, 30), 3000);
    EXPECT_EQ(WeaponQuality::QueryStarUpCoin(8, 1), 8000);

    // Star 7 is the last one priced by a row: stars 0 and 8 cost 100000 although the row for their
    // base exists.
    auto price = std::make_shared<data::WeaponStarUpPriceData>();
    price->WeaponBaseID = "14001";
    price->Star1Price = 50;
    price->Star7Price = 700;
    GameHelper::Instance().WeaponStarUpPriceDataDic.Add("14001", price);

    struct Case {
        std::string base;
        int star;
        int diamonds;
    };
    const std::vector<Case> cases = {
        {"14001", 1, 50}, {"14001", 7, 700}, {"14001", 8, 100000}, {"14001", 0, 100000},
        // No price row: logged by the lookup, and the star-up is priced out rather than free.
        {"14002", 1, 100000},
    };
    for (const Case& c : cases) {
        // The record stays local and unregistered, since the method takes the record itself and
        // needs only its base ID to find the price row.
        data::WeaponStarData record;
        record.WeaponBaseID = c.base;
        record.Star = c.star;
        EXPECT_EQ(WeaponQuality::QueryStarUpDiamond(record, 40), c.diamonds) << c.base << " star " << c.star;
    }
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到武器进阶价格数据！14002"));
    // Exactly one error over all cases: stars 0 and 8 have a row and merely no price in it, so
    // they must not log.
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
}

// The material is the weapon of the same base at the star that opens the band: star 7 lies in 6 to
// 8, so "1400107" needs "1400106". Unlike the mercenary bands, stars 9 and 10 stand for
// themselves.
TEST_F(WeaponQualityTest, MaterialWeaponByStar) {
    // All ten stars are registered, so only the foreign ID reaches the path without a record.
    for (int star = 1; star <= 10; ++star) AddStar("14001", star);
    struct Case {
        std::string id;
        std::string material;
    };
    const std::vector<Case> cases = {
        {"1400101", "1400101"}, {"1400103", "1400103"}, {"1400104", "1400103"}, {"1400105", "1400103"},
        {"1400106", "1400106"}, {"1400107", "1400106"}, {"1400108", "1400106"}, {"1400109", "1400109"},
        {"1400110", "1400110"},
        {"9999901", "9999901"},  // no star record: logged, the id itself
    };
    for (const Case& c : cases) EXPECT_EQ(WeaponQuality::QueryMaterialWeaponID(c.id), c.material) << c.id;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到武器数据！9999901"));
}

TEST_F(WeaponQualityTest, PartColourCountAndIdByLevel) {
    struct Case {
        int level;
        int colour;
        int cost;
        const char* barrel;  // the part of category "64001"
    };
    // The rows sit on both sides of each colour change, after levels 10, 20, 45 and 60. The cost
    // is 5 for each level into the band: level 45 is the 25th level of colour 3, so it costs 125,
    // and level 46 starts again at 5. The colour also becomes the hundreds digit of the part ID,
    // as in "64301".
    const Case cases[] = {
        {0, 1, 0, "64101"},   {10, 1, 50, "64101"}, {11, 2, 5, "64201"},  {20, 2, 50, "64201"}, {21, 3, 5, "64301"},
        {45, 3, 125, "64301"}, {46, 4, 5, "64401"}, {60, 4, 75, "64401"}, {61, 5, 5, "64501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(WeaponQuality::QueryPartColor(c.level), c.colour);
        EXPECT_EQ(WeaponQuality::QueryPartCost(c.level), c.cost);
        EXPECT_EQ(WeaponQuality::QueryPartID(WeaponQuality::PartCategory1, c.level), c.barrel);
    }
    EXPECT_EQ(WeaponQuality::QueryPartID(WeaponQuality::PartCategory5, 61), "64505");
    // An unknown category gives an empty ID and an Info line, not an error. The colour is worked
    // out all the same, as the message carries colour 3 for level 21.
    EXPECT_EQ(WeaponQuality::QueryPartID("64006", 21), "");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "得到无效的武器零件种类！categoryID=64006 color=3")) << log_.Dump();
}

TEST_F(WeaponQualityTest, SellRateByRank) {
    // Indexed by rank. From rank 1 on each rank adds a half, so rank 5 sells at 1 + 4 * 0.5 = 3;
    // ranks 0 and 6 fall back to 1.
    const float rates[] = {1.0f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 1.0f};
    for (int rank = 0; rank <= 6; ++rank) EXPECT_FLOAT_EQ(WeaponQuality::SellRate(rank), rates[rank]) << rank;
}

TEST_F(WeaponQualityTest, ColourIndicesAndTables) {
    // Stars share five colours in the bands 1, 2, 3 to 5, 6 to 8 and 9 to 10, while props have one
    // colour per rank. Inputs outside the range take colour 0.
    ExpectTable("QueryWeaponColorIndex", WeaponQuality::QueryWeaponColorIndex,
                {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4}, {10, 4}, {11, 0}});
    ExpectTable("QueryPropColorIndex", WeaponQuality::QueryPropColorIndex,
                {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}});

    // Each table's colour i is recognisable: red channel = table, green channel = index.
    auto table = [](float id) {
        std::vector<Color> colors;
        for (int i = 0; i < 5; ++i) colors.emplace_back(id, static_cast<float>(i) / 10.0f, 0.0f);
        return colors;
    };
    WeaponQuality::SetColorTables(table(0.1f), table(0.2f), table(0.3f));
    // Each expected colour joins the index rule to its table: star 9 has index 4, so the first
    // table gives green 0.4.
    EXPECT_EQ(WeaponQuality::GetGunNameColor(9), Color(0.1f, 0.4f, 0.0f));
    EXPECT_EQ(WeaponQuality::GetBannerColor(2), Color(0.2f, 0.1f, 0.0f));
    EXPECT_EQ(WeaponQuality::GetBgColor(7), Color(0.3f, 0.3f, 0.0f));
    EXPECT_EQ(WeaponQuality::GetBgColor(11), Color(0.3f, 0.0f, 0.0f));
    EXPECT_EQ(WeaponQuality::GetPropColor(5), Color(0.3f, 0.4f, 0.0f)) << "props use the background table";
    EXPECT_EQ(WeaponQuality::GetPropColor(1), Color(0.3f, 0.0f, 0.0f));
    // Checked before the tables are emptied: no lookup so far, the out-of-range star 11 included,
    // may have missed its table.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    // Asked before the scene handed its tables over: white, with a warning.
    WeaponQuality::SetColorTables({}, {}, {});
    // Star 3 has index 2, which is the number the warning names.
    EXPECT_EQ(WeaponQuality::GetBannerColor(3), Color::White());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "banner colour table has no colour 2"));
}

TEST_F(WeaponQualityTest, RankTypeNamesAndTexts) {
    // Ranks 1 to 5 climb from RankD to RankS, and rank 0 shares the name of the highest.
    const std::vector<std::pair<int, std::string>> ranks = {
        {0, "RankS"}, {1, "RankD"}, {2, "RankC"}, {3, "RankB"}, {4, "RankA"}, {5, "RankS"}};
    for (const auto& [rank, name] : ranks) EXPECT_EQ(WeaponQuality::QueryRankName(rank), name) << rank;

    // Stands in for the language table by echoing the key in angle brackets, so the expected texts
    // name keys and depend on no language. TearDown removes it.
    core::LocalizationUtility::SetTableLookup(
        [](const std::string& key, bool) { return "<" + key + ">"; });
    struct Case {
        WeaponTypes type;
        const char* sprite;
        const char* text;
    };
    // Snipe, Scatter and Gatling have a sprite of their own; the others share the first. The value
    // 12 is treated like Identity and All: the first sprite and the unknown text.
    const std::vector<Case> cases = {
        {WeaponTypes::Identity, "Weapontype01", "<TIP_UNKNOWN>"},
        {WeaponTypes::All, "Weapontype01", "<TIP_UNKNOWN>"},
        {WeaponTypes::Rifle, "Weapontype01", "<TIP_WEAPON_RIFLE>"},
        {WeaponTypes::Snipe, "Weapontype02", "<TIP_WEAPON_SNIPE>"},
        {WeaponTypes::Grenade, "Weapontype01", "<TIP_WEAPON_GRENADE>"},
        {WeaponTypes::Rpg, "Weapontype01", "<TIP_WEAPON_RPG>"},
        {WeaponTypes::Knife, "Weapontype01", "<TIP_WEAPON_KNIFE>"},
        {WeaponTypes::Gatling, "Weapontype04", "<TIP_WEAPON_GATLING>"},
        {WeaponTypes::Scatter, "Weapontype03", "<TIP_WEAPON_SCATTER>"},
        {WeaponTypes::Empty, "Weapontype01", "<TIP_WEAPON_EMPTY>"},
        {static_cast<WeaponTypes>(12), "Weapontype01", "<TIP_UNKNOWN>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponQuality::WeaponTypeSprite(c.type), c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(WeaponQuality::WeaponTypeDsp(c.type), c.text) << static_cast<int>(c.type);
    }
}

// UpdateStars works on real sprite components, so this fixture builds an engine, which the rule
// tests above do without.
class WeaponQualityStars : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
};

// The same sprites pass through all cases, so each call has to undo the one before: the five lit
// stars of star 5 become a single lit moon at star 6.
TEST_F(WeaponQualityStars, StarIconsLightTheStarOrTheMoonsAboveFive) {
    std::vector<engine::ui::Sprite*> sprites;
    for (int i = 0; i < 5; ++i)
        sprites.push_back(engine::GameObject::Create("Star" + std::to_string(i))->AddComponent<engine::ui::Sprite>());
    sprites.insert(sprites.begin() + 2, nullptr);  // a missing object is skipped, and still counts its place

    struct Case {
        int star;
        const char* icon;
        int lit;  // leading entries tinted white
    };
    // Above five the lit count is the star less 5, so star 8 lights three. The list has six
    // entries with the null at index 2: star 3 therefore lights entries 0 and 1 only, and entry 5
    // stays black throughout.
    const std::vector<Case> cases = {{0, "Star04", 0}, {3, "Star04", 3}, {5, "Star04", 5},
                                     {6, "Moon01", 1}, {8, "Moon01", 3}, {10, "Moon01", 5}};
    for (const Case& c : cases) {
        WeaponQuality::UpdateStars(c.star, sprites);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i] == nullptr) continue;
            EXPECT_EQ(sprites[i]->spriteName, c.icon) << "star " << c.star << " entry " << i;
            const Color expected = static_cast<int>(i) < c.lit ? Color::White() : Color::Black();
            EXPECT_EQ(sprites[i]->Tint(), expected) << "star " << c.star << " entry " << i;
        }
    }
}

}  // namespace
