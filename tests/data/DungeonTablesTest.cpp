// Dungeon rounds and their reward records: value keys, round counts, which reward set
// applies, copies and random-box rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/Dic.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/DungeonCountData.h"
#include "src/data/DungeonData.h"
#include "src/data/DungeonKey.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/DungeonRewardList.h"
#include "src/data/RandomBoxData.h"
#include "src/data/RewardData.h"
#include "tests/support/EngineFixture.h"

namespace {

using data::DungeonKey;
using data::DungeonRewardData;
using nlohmann::json;

// Builds a row with both reward sets filled. Each slot holds a different item in the A and B
// columns (slot 1 is 63003 against 63002), so reading a single slot is enough to tell which set is
// active.
json RewardRow(const std::string& id, int round) {
    return json{{"ID", id},           {"Round", round},       {"Name", "DUNGEON_REWARD_" + id},
                {"AItem1", "63003"},  {"AItem1Amount", 20},   {"AItem2", "63002"}, {"AItem2Amount", 1000},
                {"AItem3", "66101"},  {"AItem3Amount", 1},    {"BItem1", "63002"}, {"BItem1Amount", 300},
                {"BItem2", "62003"},  {"BItem2Amount", 1},    {"BItem3", "61001"}, {"BItem3Amount", 2}};
}

TEST(DungeonKeys, KeysCompareByValue) {
    EXPECT_EQ(DungeonKey{}.Round, 1) << "a new key starts at round 1";
    core::Dic<DungeonKey, int, data::DungeonKeyComparer, data::DungeonKeyComparer> map;
    data::DungeonData row;
    // SetData fills dataKey from ID and Round. LevelID is not part of the key, which is why the
    // keys built by hand below match without it.
    row.SetData(json{{"ID", "89101"}, {"Round", 2}, {"LevelID", "85102"}});
    ASSERT_TRUE(map.Add(row.dataKey, 7));
    EXPECT_FALSE(map.Add(DungeonKey{"89101", 2}, 8)) << "the same pair is a repeated key";
    ASSERT_NE(map.Find(DungeonKey{"89101", 2}), nullptr);
    // The refused Add must not have replaced the value: it is still 7, not 8.
    EXPECT_EQ(*map.Find(DungeonKey{"89101", 2}), 7);
    // One lookup differs only in the round and the next only in the ID, so a comparer that ignored
    // either field would fail here.
    EXPECT_EQ(map.Find(DungeonKey{"89101", 3}), nullptr);
    EXPECT_EQ(map.Find(DungeonKey{"89102", 2}), nullptr);
}

TEST(DungeonKeys, SameInitAndText) {
    const DungeonKey key{"89101", 3};
    const DungeonKey twin{"89101", 3};
    const DungeonKey otherDungeon{"89201", 3};
    const DungeonKey otherRound{"89101", 2};
    // Same takes a pointer and answers false for null, so a caller may pass a key that might not
    // exist.
    EXPECT_TRUE(key.Same(&twin));
    EXPECT_FALSE(key.Same(nullptr));
    EXPECT_FALSE(key.Same(&otherDungeon));
    EXPECT_FALSE(key.Same(&otherRound));
    DungeonKey copy;
    copy.Init(key);
    EXPECT_TRUE(copy.Same(&key));
    EXPECT_EQ(key.ToString(), "ID=89101 Round=3");
}

TEST(DungeonRows, ReadRoundsAndCountThem) {
    data::DungeonData row;
    // The round is given as text and still reads as 3. The Name part of the text form shows the
    // LevelID cell, 85103.
    row.SetData(json{{"ID", "89101"}, {"Round", "3"}, {"LevelID", "85103"}});
    EXPECT_EQ(row.ToString(), "ID=89101 Round=3 Name=85103");
    data::DungeonData noRound;
    noRound.SetData(json{{"ID", "89101"}, {"LevelID", "85101"}});
    EXPECT_EQ(noRound.dataKey.Round, 0) << "a missing cell replaces the new key's round 1";

    data::DungeonCountData count;
    EXPECT_EQ(count.RoundCount, 0);
    // Init takes the ID from the row but starts the count at 1, since the row itself is one round.
    // The count is not copied from the row's Round, which is 0 here.
    count.Init(row);
    EXPECT_EQ(count.DungeonID, "89101");
    EXPECT_EQ(count.RoundCount, 1);
    EXPECT_EQ(count.ToString(), "DungeonID=89101 RoundCount=1");
}

TEST(DungeonRewards, ReadsBothSetsAndShowsTheRepeatSetByDefault) {
    DungeonRewardData reward;
    EXPECT_EQ(reward.dataKey.Round, 1);
    EXPECT_EQ(reward.Item1Amount(), 0);
    reward.SetData(RewardRow("89101", 2));
    // Reading a row leaves the first-reward flag off, so the Item getters return the B columns
    // until the flag is set.
    EXPECT_FALSE(reward.IsFirstReward());
    EXPECT_EQ(reward.dataKey.ToString(), "ID=89101 Round=2");
    EXPECT_EQ(reward.DBName(), "DUNGEON_REWARD_89101");
    EXPECT_EQ(reward.Name(), core::Localize("DUNGEON_REWARD_89101"));
    const std::vector<std::string> repeat = {reward.Item1(), reward.Item2(), reward.Item3()};
    EXPECT_EQ(repeat, (std::vector<std::string>{"63002", "62003", "61001"}));
    EXPECT_EQ(reward.Item3Amount(), 2);
    // Both sets stay loaded, so flipping the flag switches every Item getter to the A columns
    // without reading the row again.
    reward.SetIsFirstReward(true);
    const std::vector<std::string> first = {reward.Item1(), reward.Item2(), reward.Item3()};
    EXPECT_EQ(first, (std::vector<std::string>{"63003", "63002", "66101"}));
    EXPECT_EQ(reward.Item2Amount(), 1000);
    // The text form prints only the active set, here the A columns, under the neutral names Item1
    // to Item3.
    EXPECT_EQ(reward.ToString(), "ID=89101 Round=2 Name=" + core::Localize("DUNGEON_REWARD_89101") +
                                     " Item1=63003 Item1Amount=20 Item2=63002 Item2Amount=1000 Item3=66101 Item3Amount=1");
}

// Stands in for the player's dungeon record: the two values the reward reads.
struct DungeonProgress {
    // UpdateFirstReward accepts a pointer to this test-local struct, so these two member names are
    // what it relies on and must stay in step with it.
    int PassedTimes = 0;
    int DrawMaxRound = 0;
};

TEST(DungeonRewards, FirstRewardOnlyAboveTheDrawnRoundOfANeverPassedDungeon) {
    struct Case {
        int round, passed, drawn;
        bool first;
    };
    // The first reward needs zero passes and a round strictly above the highest drawn one. Round 5
    // with 4 drawn qualifies, 5 with 5 does not, and one earlier pass rules it out even with 4
    // drawn. Round 0 fails because 0 is not above 0.
    const std::vector<Case> cases = {{5, 0, 4, true},  {5, 0, 5, false}, {5, 0, 6, false},
                                     {5, 1, 4, false}, {1, 0, 0, true},  {0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + "/" + std::to_string(c.passed) + "/" + std::to_string(c.drawn));
        DungeonRewardData reward;
        reward.SetData(RewardRow("89101", c.round));
        const DungeonProgress progress{c.passed, c.drawn};
        reward.UpdateFirstReward(&progress);
        EXPECT_EQ(reward.IsFirstReward(), c.first);
        // The item is checked along with the flag, to prove that the decision reaches what the
        // player would be given.
        EXPECT_EQ(reward.Item1(), c.first ? "63003" : "63002");
    }
}

TEST(DungeonRewards, WithoutThePlayersRecordTheRepeatSetApplies) {
    engine::LogCapture log;
    DungeonRewardData reward;
    reward.SetData(RewardRow("89101", 3));
    // The flag is switched on first so that the call without a record has to clear it. Otherwise
    // the default value would pass the test by itself.
    reward.SetIsFirstReward(true);
    // The cast gives the null pointer a concrete type, as a bare nullptr would not tell the method
    // which record type is meant.
    reward.UpdateFirstReward(static_cast<const DungeonProgress*>(nullptr));
    EXPECT_FALSE(reward.IsFirstReward());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "未检索到副本存档信息！ID=89101 Round=3")) << log.Dump();
}

TEST(DungeonRewards, ACloneIsIndependentOfItsTemplate) {
    DungeonRewardData tpl;
    tpl.SetData(RewardRow("89101", 2));
    tpl.SetIsFirstReward(true);
    const auto clone = DungeonRewardData::Clone(tpl);
    EXPECT_EQ(clone->ToString(), tpl.ToString());
    EXPECT_TRUE(clone->IsFirstReward());
    EXPECT_TRUE(clone->dataKey.Same(&tpl.dataKey));
    // The clone is changed in three places: the flag, an item column and the key. The key matters
    // most, because a clone sharing it with the template would also move the template to round 9.
    clone->SetIsFirstReward(false);
    clone->AItem1 = "61002";
    clone->dataKey.Round = 9;
    EXPECT_TRUE(tpl.IsFirstReward());
    EXPECT_EQ(tpl.AItem1, "63003");
    EXPECT_EQ(tpl.dataKey.Round, 2);
}

class DungeonBoxRewards : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        // The boxes live in the GameHelper singleton, which outlives a single test. It is reset
        // before and after each one so that no box leaks into other tests.
        core::GameHelper::ResetForTests();
        // Two kinds of box are set up: 90001 yields five of 61001, and 90002 exists but names no
        // goods.
        AddBox("90001", "61001", 5);
        AddBox("90002", "", 3);
    }
    void TearDown() override {
        core::GameHelper::ResetForTests();
        // This override replaces the base version, so the engine fixture's own teardown has to be
        // called explicitly.
        EngineFixture::TearDown();
    }
    static void AddBox(const std::string& id, const std::string& goods, int amount) {
        auto box = std::make_shared<data::RandomBoxData>();
        box->SetData(json{{"ID", id}, {"GoodsID", goods}, {"Amount", amount}});
        core::GameHelper::Instance().RandomBoxDataDic.Add(id, box);
    }
};

TEST_F(DungeonBoxRewards, ResolvesIdsThroughTheBoxTable) {
    struct Case {
        const char* id;
        const char* goods;
        int amount;
    };
    // A box id gives its goods and amount. An id that is no box comes back unchanged with amount
    // 1, so it can be multiplied like a box. The empty id follows the same path, and a box without
    // goods passes on its empty goods with its own amount 3.
    const std::vector<Case> cases = {{"90001", "61001", 5}, {"63002", "63002", 1}, {"", "", 1}, {"90002", "", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both outputs start with values no case expects, which shows that they are written on a
        // miss as well.
        std::string goods = "unset";
        int amount = -1;
        DungeonRewardData::ResolveRandomBoxItem(c.id, goods, amount);
        EXPECT_EQ(goods, c.goods);
        EXPECT_EQ(amount, c.amount);
    }
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "未检索到道具箱！")) << "an id that is no box is looked up quietly";
}

TEST_F(DungeonBoxRewards, OpensEveryBoxItemOfBothSets) {
    DungeonRewardData reward;
    // One box goes into each set. The amounts multiply: 2 boxes of 5 give 10 and 3 boxes of 5 give
    // 15. The flag is off, so the change to AItem2 shows that opening is not limited to the active
    // set.
    json row = RewardRow("89101", 1);
    row["AItem2"] = "90001";
    row["AItem2Amount"] = 2;
    row["BItem3"] = "90001";
    row["BItem3Amount"] = 3;
    reward.SetData(row);
    reward.ResolveRandomBoxItem();
    EXPECT_EQ(reward.AItem2, "61001");
    EXPECT_EQ(reward.AItem2Amount, 10);
    EXPECT_EQ(reward.BItem3, "61001");
    EXPECT_EQ(reward.BItem3Amount, 15);
    EXPECT_EQ(reward.AItem1, "63003");
    EXPECT_EQ(reward.AItem1Amount, 20) << "an item that is no box keeps its amount";
    EXPECT_EQ(reward.BItem1Amount, 300);
}

TEST(DungeonRewards, AListSharesTheRecordsItHolds) {
    auto reward = std::make_shared<DungeonRewardData>();
    reward->SetData(RewardRow("89101", 1));
    data::DungeonRewardList list;
    list.ID = "89101";
    list.ItemDatas.push_back(reward);
    // The record is edited after it was added and the list sees the new amount, because both hold
    // the same object. Code that needs its own values has to use Clone.
    reward->BItem1Amount = 301;
    EXPECT_EQ(list.ItemDatas.front()->BItem1Amount, 301);
}

TEST(Rewards, SetRewardSetsBoth) {
    data::RewardData reward;
    EXPECT_TRUE(reward.goodsID.empty());
    EXPECT_EQ(reward.amount, 0);
    // Item and amount are set in one call, so a reward never pairs a new item with an old amount.
    reward.SetReward("63002", 250);
    EXPECT_EQ(reward.goodsID, "63002");
    EXPECT_EQ(reward.amount, 250);
}

}  // namespace
