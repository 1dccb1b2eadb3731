// Equipment pieces: stats by level, summing a wearer's pieces, and the upgrade rules.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/data/EquipData.h"
#include "src/data/PropData.h"

namespace {

using data::EquipData;
using engine::LogLevel;
using nlohmann::json;

// The equipment and prop tables sit in the GameHelper singleton, so each test starts with them
// reset and resets them again when it ends.
class EquipTables : public ::testing::Test {
protected:
    void SetUp() override { core::GameHelper::ResetForTests(); }
    void TearDown() override { core::GameHelper::ResetForTests(); }

    static std::shared_ptr<EquipData> Piece(const json& row) {
        auto piece = std::make_shared<EquipData>();
        piece->SetData(row);
        return piece;
    }

    // The five material items of one category in the prop table.
    static void AddMaterials(const std::string& categoryDigit) {
        // The id is "65", the quality, "0" and the category digit, so quality 2 of category 3 is
        // 65203. GetEquipTypeId has to build the same pattern for the lookups to succeed.
        for (int q = 1; q <= 5; ++q) {
            auto prop = std::make_shared<data::PropData>();
            prop->LoadData({{"ID", "65" + std::to_string(q) + "0" + categoryDigit}, {"PropType", 2}, {"Star", q}});
            core::GameHelper::Instance().PropDataDic.Add(prop->ID, prop);
        }
    }

    // The map is captured by value because the returned function outlives this call. An id that is
    // not listed counts as 0 held.
    static EquipData::HeldAmount Holding(std::map<std::string, int> amounts) {
        return [amounts](const std::string& id) {
            const auto it = amounts.find(id);
            return it == amounts.end() ? 0 : it->second;
        };
    }
};

TEST_F(EquipTables, StatsGrowByTheLevelItself) {
    const auto piece = Piece({{"ID", "50001"},        {"Name", "EQUIP_50001"},  {"Sprite", "helmet"},
                              {"P0Power", 10},        {"P1Attack", 5},          {"P2Critical", 1},
                              {"P3Def", 3},           {"P4Hp", 20},             {"P5Reload", 0},
                              {"P0PowerGrowth", 2.5}, {"P1AttackGrowth", 1.5},  {"P2CriticalGrowth", 0.5},
                              {"P3DefGrowth", 0.5},   {"P4HpGrowth", 7.5},      {"P5ReloadGrowth", 0.25}});
    struct Case {
        int level;
        float power, attack, critical;
        int def, hp;
        float reload;
    };
    // Each stat is base + growth * level, so level 1 already includes one step, unlike enemy
    // stats, which grow by level - 1. At level 10 the power is 10 + 2.5 * 10 = 35. Defence and hit
    // points are whole numbers rounded down, the others keep their fraction.
    const std::vector<Case> cases = {
        {0, 10, 5, 1, 3, 20, 0},             // level 0 is the base columns
        {1, 12.5f, 6.5f, 1.5f, 3, 27, 0.25f},  // one step already; 3.5 and 27.5 floor
        {10, 35, 20, 6, 8, 95, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The getters take the level as an argument and are checked before SetEquipLevel, so they
        // must not depend on the level the piece currently has.
        EXPECT_FLOAT_EQ(piece->GetP0Power(c.level), c.power);
        EXPECT_EQ(piece->GetP4Hp(c.level), c.hp);
        piece->SetEquipLevel(c.level);
        EXPECT_EQ(piece->EquipLevel(), c.level);
        EXPECT_FLOAT_EQ(piece->EquipP0Power, c.power);
        EXPECT_FLOAT_EQ(piece->EquipP1Attack, c.attack);
        EXPECT_FLOAT_EQ(piece->EquipP2Critical, c.critical);
        EXPECT_EQ(piece->EquipP3Def, c.def);
        EXPECT_EQ(piece->EquipP4Hp, c.hp);
        EXPECT_FLOAT_EQ(piece->EquipP5Reload, c.reload);
    }
    EXPECT_EQ(piece->ToString().rfind("ID=50001 Name=", 0), 0u);
    // The text form prints the base column: P0Power is still 10 although the piece was last set to
    // level 10, where its power is 35.
    EXPECT_NE(piece->ToString().find(" Sprite=helmet P0Power=10 "), std::string::npos) << piece->ToString();
}

TEST_F(EquipTables, AWearersPiecesAreSummedAtTheWearersLevels) {
    auto& dic = core::GameHelper::Instance().EquipDataDic;
    for (int i : {1, 2, 3, 5}) {  // the fourth piece is missing from the table
        // The columns scale with the piece number so that each piece adds a different share. Its
        // power is i + level, which is 2 * i when the wearer's level for it is also i.
        dic.Add("5000" + std::to_string(i), Piece({{"ID", "5000" + std::to_string(i)},
                                                   {"P0Power", i},
                                                   {"P0PowerGrowth", 1},
                                                   {"P1AttackGrowth", 0.5},
                                                   {"P3DefGrowth", 0.5},
                                                   {"P4Hp", 10 * i},
                                                   {"P4HpGrowth", 1.5},
                                                   {"P5Reload", 2},
                                                   {"P5ReloadGrowth", 1}}));
    }
    engine::LogCapture log;
    const EquipData fresh;
    EXPECT_EQ(fresh.EquipLevel(), 1);
    EXPECT_FLOAT_EQ(fresh.EnhanceP0Power, 0.0f);
    EXPECT_EQ(fresh.GetEnhanceP4Hp(), 0);

    const std::map<std::string, int> levels = {{"50001", 1}, {"50002", 2}, {"50003", 3}, {"50004", 4}, {"50005", 5}};
    // The caller supplies the level for each id. Using at() makes the test fail with an exception
    // if the sum asks for an id outside the five listed, instead of quietly using level 0.
    const EquipData sum = EquipData::SumEquipment([&](const std::string& id) { return levels.at(id); });
    EXPECT_FLOAT_EQ(sum.EnhanceP0Power, 2 + 4 + 6 + 10);
    EXPECT_FLOAT_EQ(sum.EnhanceP1Attack, 0.5f + 1 + 1.5f + 2.5f);
    EXPECT_FLOAT_EQ(sum.EnhanceP2Critical, 0.0f);
    EXPECT_EQ(sum.EnhanceP3Def, 0 + 1 + 1 + 2);      // each piece floors on its own
    // The pieces come to 11.5, 23, 34.5 and 57.5 and are rounded down before adding, which gives
    // 125. Rounding only the total of 126.5 would give 126.
    EXPECT_EQ(sum.GetEnhanceP4Hp(), 11 + 23 + 34 + 57);
    EXPECT_FLOAT_EQ(sum.EnhanceP5Reload, 3 + 4 + 5 + 7);
    // A piece missing from the table is skipped with an Info message, and the other four are still
    // summed.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "未检索到主角装备数据！50004"));

    // The sums read copies: the shared table records keep their own level.
    const int shared = (*dic.Find("50003"))->EquipLevel();
    const EquipData again = EquipData::SumEquipment([](const std::string&) { return 0; });
    // At level 0 growth adds nothing, so the power sum is just the base columns 1, 2, 3 and 5.
    EXPECT_FLOAT_EQ(again.EnhanceP0Power, 1 + 2 + 3 + 5);
    EXPECT_EQ((*dic.Find("50003"))->EquipLevel(), shared);

    // Adding one piece to a sum by hand adds its values at its level.
    (*dic.Find("50005"))->SetEquipLevel(0);
    EquipData manual;
    // AddEnhance accumulates and does not check for repeats. Adding the same level 0 piece twice
    // gives 5 + 5 = 10 power and 50 + 50 = 100 hit points.
    manual.AddEnhance(**dic.Find("50005"));
    manual.AddEnhance(**dic.Find("50005"));
    EXPECT_FLOAT_EQ(manual.EnhanceP0Power, 10.0f);
    EXPECT_EQ(manual.EnhanceP4Hp, 100);
}

TEST_F(EquipTables, CoinPriceOfTheNextLevel) {
    engine::LogCapture log;
    struct Case {
        int level;
        int coins;
    };
    // A negative level is priced like level 0, at 90 coins, and is also logged as a warning. Level
    // 0 itself is valid and logs nothing.
    const std::vector<Case> cases = {{0, 90}, {1, 100}, {10, 720}, {60, 15963}, {-3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(EquipData::GetNum(c.level), c.coins);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // only the negative level
}

TEST_F(EquipTables, MaterialIdsAndAmountsByLevel) {
    // The category is taken from the last digit of the piece id: "50003" with quality 2 becomes
    // 65203. A piece ending in 6 has no category, so the result is empty text and an error is
    // logged.
    EXPECT_EQ(EquipData::GetEquipTypeId("50003", 2), "65203");
    EXPECT_EQ(EquipData::GetEquipTypeId("50001", 5), "65501");
    {
        engine::LogCapture log;
        EXPECT_EQ(EquipData::GetEquipTypeId("50006", 2), "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "得到无效的装备种类！categoryID=50006 quality=2"));
    }

    AddMaterials("1");
    struct Case {
        int level;
        std::vector<int> amounts;
    };
    // Each higher quality needs 10 fewer than the one below it and never less than 0. Level 25
    // therefore needs 25, 15 and 5 of the first three qualities and none of the last two.
    const std::vector<Case> cases = {
        {10, {10, 0, 0, 0, 0}}, {45, {45, 35, 25, 15, 5}}, {25, {25, 15, 5, 0, 0}}, {0, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto list = EquipData::GetUpgradeMaterials("50001", c.level);
        // The list has five entries even when amounts are 0, so index q always stands for quality
        // q + 1.
        ASSERT_EQ(list.size(), 5u);
        for (int q = 0; q < 5; ++q) {
            ASSERT_TRUE(list[q].propData);
            EXPECT_EQ(list[q].propData->ID, "65" + std::to_string(q + 1) + "01");
            EXPECT_EQ(list[q].amount, c.amounts[q]);
        }
    }
}

TEST_F(EquipTables, UpgradeCheckReportsTheFirstFailure) {
    AddMaterials("1");
    // The prices come from GetNum so that the cases sit exactly on the limit: one coin less must
    // fail, and the exact price must pass.
    const int price10 = EquipData::GetNum(10);
    const int price25 = EquipData::GetNum(25);
    struct Case {
        const char* what;
        int level, maxLevel;
        std::map<std::string, int> held;
        bool ok;
        int reason;
    };
    // The checks run in a fixed order and the first failure sets the reason: 1 for the level, 2
    // for coins (item 63002), 3 for materials, and 0 when the upgrade is allowed. The piece must
    // be strictly below the wearer's level. At level 25, holding 4 of 65301 where 5 are needed is
    // enough to refuse.
    const std::vector<Case> cases = {
        {"at the wearer's level, even when rich", 10, 10, {{"63002", 1000000}, {"65101", 99}}, false, 1},
        {"above the wearer's level", 11, 10, {{"63002", 1000000}, {"65101", 99}}, false, 1},
        {"coins before materials", 10, 20, {{"63002", price10 - 1}}, false, 2},
        {"too few of one material", 10, 20, {{"63002", price10}, {"65101", 9}}, false, 3},
        {"zero-amount materials never block", 10, 20, {{"63002", price10}, {"65101", 10}}, true, 0},
        {"every quality counts", 25, 30, {{"63002", price25}, {"65101", 25}, {"65201", 15}, {"65301", 4}}, false, 3},
        {"all there", 25, 30, {{"63002", price25}, {"65101", 25}, {"65201", 15}, {"65301", 5}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at -1 shows that the reason is written on success too, where it must become 0.
        int reason = -1;
        EXPECT_EQ(EquipData::CheckCanUpgrade("50001", c.level, c.maxLevel, Holding(c.held), reason), c.ok);
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(EquipTables, MaterialsWithoutAnItemRecordCannotBeHeld) {
    engine::LogCapture log;
    // No materials of category 2 in the prop table: each lookup logs, and the upgrade is refused.
    const auto list = EquipData::GetUpgradeMaterials("50002", 10);
    // An unknown material still takes its place in the list, but with an empty propData, so
    // callers must check the pointer before using it.
    EXPECT_FALSE(list[0].propData);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未检索到道具！65102"));
    int reason = -1;
    // 100000 coins are far more than the 720 needed at level 10, so the check gets past the coins
    // and the refusal can only come from the materials.
    EXPECT_FALSE(EquipData::CheckCanUpgrade("50002", 10, 20, Holding({{"63002", 100000}}), reason));
    EXPECT_EQ(reason, 3);
    // Missing items of amount 0 do not matter.
    EXPECT_TRUE(EquipData::HasEnoughMaterials("50002", 0, Holding({})));
    // Without an archive to ask, nothing is held.
    EXPECT_FALSE(EquipData::CheckCanUpgrade("50002", 0, 20, EquipData::HeldAmount(), reason));
    // Level 0 needs no materials but still costs 90 coins. A default-constructed HeldAmount counts
    // as holding none, so the check stops at the coins with reason 2.
    EXPECT_EQ(reason, 2);
}

}  // namespace
