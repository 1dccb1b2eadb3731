// Lottery rows, uniform picks from the jackpot pools, random boxes, card choice and sweep drops.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/ChooseCardData.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/LotteryData.h"
#include "src/data/LotteryLookups.h"
#include "src/data/OfferLookups.h"
#include "src/data/RakeRoundData.h"
#include "src/data/RandomBoxData.h"
#include "tests/support/EngineFixture.h"

namespace {

using nlohmann::json;
using data::LotteryType;

// The row tables live in the GameHelper singleton, which outlasts each test object. The fixture
// therefore resets them both before and after a test; otherwise rows added by one test would join
// the candidates of the next and shift its picks and counts.
class LotteryTables : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        core::GameHelper::ResetForTests();
        MakeEngine();
    }
    void TearDown() override {
        core::GameHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    /// Replaces the engine's random source with one that hands out queued ints.
    engine::ScriptedRandom& Script() {
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer has to be taken before the move, because the unique_ptr is null
        // afterwards. The engine then owns the source, so the returned reference must not be used
        // once another SetRandom call has replaced it.
        engine::ScriptedRandom* raw = scripted.get();
        Eng().SetRandom(std::move(scripted));
        return *raw;
    }

    // The goods argument is the hyphen-separated list that SetData splits into propIDs; the type
    // and star are fixed because the tests using this helper look only at goods and amounts.
    static void AddBox(const std::string& id, const std::string& goods, int amount) {
        auto box = std::make_shared<data::RandomBoxData>();
        box->SetData({{"ID", id}, {"BoxType", 1}, {"Star", 3}, {"GoodsID", goods}, {"Amount", amount}});
        core::GameHelper::Instance().RandomBoxDataDic.Add(id, box);
    }
    // Every row carries the same item, so a test can tell rows apart only by ID and rank.
    static void AddSingle(const std::string& id, int rank) {
        auto row = std::make_shared<data::JackpotSingleData>();
        row->LoadData({{"ID", id}, {"Rank", rank}, {"ItemID", "71001"}, {"ItemAmount", 1}});
        core::GameHelper::Instance().JackpotSingleDataDic.Add(id, row);
    }
    static void AddAdv(const std::string& id, int rank) {
        auto row = std::make_shared<data::JackpotAdvData>();
        row->LoadData({{"ID", id}, {"Rank", rank}});
        core::GameHelper::Instance().JackpotAdvDataDic.Add(id, row);
    }
};

TEST_F(LotteryTables, OnlyLotteryTypeOneIsTheSingleDraw) {
    struct Case { json row; LotteryType expected; };
    // Type 1 counts as the single draw whether it arrives as a number or as text. The other
    // inputs, 2, 0 and a row without the key, all become Advanced.
    const std::vector<Case> cases = {{{{"LotteryType", 1}}, LotteryType::Single},
                                     {{{"LotteryType", "1"}}, LotteryType::Single},
                                     {{{"LotteryType", 2}}, LotteryType::Advanced},
                                     {{{"LotteryType", 0}}, LotteryType::Advanced},
                                     {json::object(), LotteryType::Advanced}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.dump());
        data::LotteryData row;
        row.LoadData(c.row);
        EXPECT_EQ(row.LotteryType, c.expected);
    }
    // An unloaded row starts as Single, so loading a row without the key does change the field, to
    // Advanced.
    EXPECT_EQ(data::LotteryData().LotteryType, LotteryType::Single);
}

TEST_F(LotteryTables, FreeSingleDrawAfterTheCoolDown) {
    data::LotteryData row;
    row.LoadData({{"ID", "1"}, {"LotteryType", 1}, {"Name", "LOTTERY_SINGLE"}, {"Time", 30}, {"PriceType", "63003"},
                  {"Price", 280}, {"BuyPropsID", "63002"}, {"BuyPropsAmount", 1000}, {"PotRate1", 10}});
    // Time is given in minutes: 30 * 60 = 1800 seconds.
    EXPECT_EQ(row.FreeDrawCooldownSeconds(), 1800);
    // The first argument is the time of the last free draw and the second is the current time. The
    // limit is inclusive: 1799 elapsed seconds are too few, 1800 are enough.
    EXPECT_FALSE(row.IsFreeDrawReady(1000, 1000 + 1799));
    EXPECT_TRUE(row.IsFreeDrawReady(1000, 1000 + 1800));
    EXPECT_EQ(row.Name(), core::Localize("LOTTERY_SINGLE"));
    EXPECT_NE(row.ToString().find("LotteryType=Single"), std::string::npos) << row.ToString();

    row.Time = -5;  // a negative cool-down is no cool-down
    EXPECT_TRUE(row.IsFreeDrawReady(1000, 1000));
}

TEST_F(LotteryTables, TheFirstRowOfAKindIsTheLotteryOfThatKind) {
    auto& list = core::GameHelper::Instance().LotteryDataList;
    for (const json& row : {json{{"ID", "a"}, {"LotteryType", 2}}, json{{"ID", "b"}, {"LotteryType", 1}},
                            json{{"ID", "c"}, {"LotteryType", 1}}}) {
        auto record = std::make_shared<data::LotteryData>();
        record->LoadData(row);
        list.push_back(record);
    }
    ASSERT_NE(data::GetLotteryData(LotteryType::Single), nullptr);
    // Both "b" and "c" are single draws; "b" wins because it stands earlier in the list.
    EXPECT_EQ(data::GetLotteryData(LotteryType::Single)->ID, "b");
    EXPECT_EQ(data::GetLotteryData(LotteryType::Advanced)->ID, "a");
    // This removes "a", the only Advanced row. The lookup then yields null and does not fall back
    // to the other kind, so callers must check the result.
    list.erase(list.begin());
    EXPECT_EQ(data::GetLotteryData(LotteryType::Advanced), nullptr);
}

TEST_F(LotteryTables, APickTakesTheIndexAmongRowsOfTheRankInTableOrder) {
    AddSingle("s1", 4);
    AddSingle("s2", 5);
    AddSingle("s3", 3);
    AddSingle("s4", 5);
    AddSingle("s5", 4);
    auto& script = Script();
    struct Case { int rank; int index; std::string id; };
    // The index counts only rows of the wanted rank, in the order they were added. Rank 5 leaves
    // s2 and s4, so index 1 gives s4, although s4 is the fourth row of the whole table.
    const std::vector<Case> cases = {{5, 0, "s2"}, {5, 1, "s4"}, {4, 0, "s1"}, {4, 1, "s5"}, {3, 0, "s3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        script.PushInt(c.index);
        const auto row = data::PickJackpotSingle(c.rank);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ID, c.id);
    }
    // Five numbers were queued for five picks, and an empty queue shows that the picks used them
    // all.
    EXPECT_EQ(script.Remaining(), 0);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(LotteryTables, PicksAreUniformAndOtherRanksAreNeverDrawn) {
    AddAdv("a1", 5);
    AddAdv("a2", 3);
    AddAdv("a3", 5);
    AddAdv("a4", 5);
    // Fixed seeds make the counts repeatable, so a failure here can be reproduced from the traced
    // seed.
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE(seed);
        Eng().SetRandom(std::make_unique<engine::SeededRandom>(seed));
        std::map<std::string, int> seen;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            const auto row = data::GetJackpotAdvData(5);
            ASSERT_NE(row, nullptr);
            ++seen[row->ID];
        }
        // count() is used because operator[] would insert the missing key.
        EXPECT_EQ(seen.count("a2"), 0u);
        // Three of the four rows have rank 5, so each should come up about 1000 times in 3000
        // draws. The margin of 200 is wide against a standard deviation of about 26.
        for (const char* id : {"a1", "a3", "a4"}) EXPECT_NEAR(seen[id], draws / 3, draws / 15) << id;
    }
}

TEST_F(LotteryTables, AnEmptyRankLogsTheCountAndTheRank) {
    // Each table holds a row of another rank, so the 0 in the messages is the number of rows
    // matching the rank, not the table size. The second number is the requested rank.
    AddSingle("s1", 4);
    AddAdv("a1", 4);
    EXPECT_EQ(data::PickJackpotSingle(5), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "单抽奖池错误！0 5")) << log_.Dump();
    EXPECT_EQ(data::GetJackpotAdvData(5), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "十连抽奖池错误！0 5")) << log_.Dump();
}

TEST_F(LotteryTables, TenDrawRowsHoldTenPrizePairs) {
    data::JackpotAdvData row;
    json cells = {{"ID", "a1"}, {"Name", "十连"}, {"Rank", 5}};
    // The prize columns are numbered from 1, and Item and ItemAmount take that same number, not a
    // zero-based index.
    for (int i = 1; i <= 10; ++i) {
        cells["Item" + std::to_string(i)] = std::to_string(71000 + i);
        cells["Item" + std::to_string(i) + "Amount"] = i;
    }
    row.LoadData(cells);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(row.Item(i), std::to_string(71000 + i));
        EXPECT_EQ(row.ItemAmount(i), i);
    }
    // Positions outside 1 to 10 give an empty ID or a zero amount instead of failing.
    EXPECT_EQ(row.Item(11), "");
    EXPECT_EQ(row.ItemAmount(0), 0);
    EXPECT_NE(row.ToString().find("Item10=71010 Item10Amount=10"), std::string::npos) << row.ToString();
}

TEST_F(LotteryTables, GoodsListsSplitAtEveryHyphen) {
    struct Case { std::string goods; std::vector<std::string> parts; };
    // Empty parts are kept, so n hyphens always give n + 1 entries. Even an empty text gives one
    // empty entry, which means the list is not empty after SetData.
    const std::vector<Case> cases = {{"61001-61002", {"61001", "61002"}},
                                     {"61001", {"61001"}},
                                     {"61001--61002", {"61001", "", "61002"}},
                                     {"", {""}},
                                     {"-", {"", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        data::RandomBoxData box;
        box.SetData({{"ID", "71001"}, {"GoodsID", c.goods}});
        EXPECT_EQ(box.propIDs, c.parts);
    }
}

TEST_F(LotteryTables, OpeningABoxPicksEachGoodUniformly) {
    data::RandomBoxData box;
    // The double hyphen leaves an empty entry between the two goods. It takes part in the draw
    // like any other, so about a third of the openings yield no item.
    box.SetData({{"ID", "71001"}, {"GoodsID", "61001--61002"}, {"Amount", 1}});
    std::map<std::string, int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // The result is stored in OpenedGoodsID, so that field has to be read after each call and
        // before the next one.
        box.ResolveRandomBoxItem();
        ++seen[box.OpenedGoodsID];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [goods, count] : seen) EXPECT_NEAR(count, draws / 3, draws / 15) << goods;

    data::RandomBoxData single;
    single.SetData({{"ID", "71002"}, {"GoodsID", "62001"}});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(single.RandomGoodsID(), "62001");

    data::RandomBoxData empty;
    empty.SetData({{"ID", "71003"}});
    EXPECT_EQ(empty.RandomGoodsID(), "");  // one empty entry: no item, but no complaint
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
    // Clearing the list by hand reaches the state that SetData does not produce. A list without
    // entries logs an error, whereas a single empty entry passes silently, which is why the log is
    // checked for silence before this step.
    empty.propIDs.clear();
    EXPECT_EQ(empty.RandomGoodsID(), "");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "随机道具箱不能为空！71003")) << log_.Dump();
}

TEST_F(LotteryTables, BoxInfoTextByBoxType) {
    struct Case { int type; const char* key; };
    // Types 1 to 3 use the key numbered one higher; the values outside that range fall back to
    // TIP_BOX_INFO1.
    const std::vector<Case> cases = {{1, "TIP_BOX_INFO2"}, {2, "TIP_BOX_INFO3"}, {3, "TIP_BOX_INFO4"},
                                     {0, "TIP_BOX_INFO1"}, {4, "TIP_BOX_INFO1"}, {-1, "TIP_BOX_INFO1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        data::RandomBoxData box;
        box.BoxType = c.type;
        EXPECT_EQ(box.GetBoxInfo(), core::Localize(c.key));
    }
    const data::RandomBoxData fresh;
    EXPECT_EQ(fresh.BoxType, 1);
    EXPECT_EQ(fresh.Star, 1);
}

TEST_F(LotteryTables, APrizeGrantsItsAmountTimesTheBoxAmount) {
    AddBox("71001", "61001-61002", 5);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The box holds 5 of a good and the prize grants 2 boxes, so the amount is 5 * 2 = 10
        // whichever good is drawn. One good is drawn per call, and the two are not mixed.
        const auto [goods, amount] = data::OpenJackpotPrize("71001", 2);
        EXPECT_EQ(amount, 10);
        ++seen[goods];
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["61001"], 1000, 150);
    EXPECT_NEAR(seen["61002"], 1000, 150);

    // An unknown box ID gives an empty good and amount 0 along with the error, so the caller still
    // gets a pair it can inspect.
    const auto [goods, amount] = data::OpenJackpotPrize("79999", 2);
    EXPECT_EQ(goods, "");
    EXPECT_EQ(amount, 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "未检索到道具箱！79999")) << log_.Dump();
}

TEST_F(LotteryTables, CardChoiceIsUniformAndAnEmptyListIsAnError) {
    EXPECT_EQ(data::GetChooseCardData(), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "尚未设定过关抽卡内容错误！")) << log_.Dump();

    auto& list = core::GameHelper::Instance().ChooseCardDataList;
    for (const char* prize : {"63002", "61001", "61002"}) {
        auto row = std::make_shared<data::ChooseCardData>();
        // Only fill slots 1 and 6 are set, which lets the checks below show that the last slot is
        // read and that an unset one, slot 3, gives an empty ID.
        row->LoadData({{"DrawPropID", prize}, {"DrawAmount", 1}, {"VipPropID", "63003"}, {"VipAmount", 50},
                       {"FillPropID1", "62001"}, {"FillAmount1", 1}, {"FillPropID6", "62002"}, {"FillAmount6", 2}});
        list.push_back(row);
    }
    EXPECT_EQ(list[0]->FillPropID(6), "62002");
    EXPECT_EQ(list[0]->FillAmount(6), 2);
    EXPECT_EQ(list[0]->FillPropID(3), "");

    auto& script = Script();
    script.PushInt(2);
    // Comparing the shared pointers proves that the lookup hands out the list's own record, not a
    // copy. The scripted index is zero-based, so 2 means the third row.
    EXPECT_EQ(data::GetChooseCardData(), list[2]);
    // This replaces the scripted source, so the script reference must not be touched from here on.
    Eng().SetRandom(std::make_unique<engine::SeededRandom>(9));
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[data::GetChooseCardData()->DrawPropID];
    // A prize that never came up would have no entry here, but the other two would then average
    // 1500 and break the bound of 200 around 1000.
    for (const auto& [prize, count] : seen) EXPECT_NEAR(count, 1000, 200) << prize;
}

TEST_F(LotteryTables, RandomPicksWithoutAnEngineTakeTheFirstEntry) {
    // Without an engine there is no random source, so the pick falls back to index 0 with a
    // warning.
    engine_.reset();
    EXPECT_EQ(data::RandomIndex(5), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "No engine is running")) << log_.Dump();
    // A count of zero or less also returns 0, which is no valid index into an empty list. Callers
    // must test for emptiness before using the result.
    EXPECT_EQ(data::RandomIndex(0), 0);
    EXPECT_EQ(data::RandomIndex(-3), 0);
}

std::shared_ptr<data::RewardData> Reward(const std::string& id, int amount) {
    auto reward = std::make_shared<data::RewardData>();
    reward->SetReward(id, amount);
    return reward;
}

TEST_F(LotteryTables, SweepDropsAreSortedAndScaledInPlace) {
    data::RakeRoundData round;
    round.SetRound(3);
    // The rate has to be set before SetDropInfos, because the amounts are multiplied during that
    // call.
    round.SetRewardRate(2);
    // 63002 is sorted out as coins and 63004 as experience; the rest go to the other drops in
    // their original order. The list is const, but its pointers lead to records that can still be
    // changed.
    const data::RewardList drops = {Reward("63002", 100), Reward("61001", 1), Reward("63004", 40),
                                    Reward("63002", 250), Reward("62003", 2)};
    round.SetDropInfos(drops);
    ASSERT_NE(round.CoinDrop(), nullptr);
    EXPECT_EQ(round.CoinDrop(), drops[3]);  // a later coin reward replaces an earlier one
    EXPECT_EQ(drops[0]->amount, 200);       // the caller's records are scaled too
    EXPECT_EQ(drops[3]->amount, 500);
    EXPECT_EQ(round.ExpDrop(), drops[2]);
    EXPECT_EQ(round.ExpDrop()->amount, 80);
    ASSERT_EQ(round.OtherDrops().size(), 2u);
    EXPECT_EQ(round.OtherDrops()[0]->goodsID, "61001");
    EXPECT_EQ(round.OtherDrops()[0]->amount, 2);
    EXPECT_EQ(round.OtherDrops()[1]->goodsID, "62003");
    EXPECT_EQ(round.Round(), 3);

    // An empty list keeps coin and experience and empties the others.
    round.SetDropInfos({});
    EXPECT_EQ(round.CoinDrop(), drops[3]);
    EXPECT_EQ(round.ExpDrop(), drops[2]);
    EXPECT_TRUE(round.OtherDrops().empty());

    // A rate of 1 leaves amounts alone; a null entry is skipped with a warning.
    data::RakeRoundData plain;
    EXPECT_EQ(plain.RewardRate(), 1);
    // The hole is neither stored nor counted, so just the one real reward ends up among the other
    // drops.
    const data::RewardList withHole = {Reward("61002", 3), nullptr};
    plain.SetDropInfos(withHole);
    EXPECT_EQ(withHole[0]->amount, 3);
    EXPECT_EQ(plain.CoinDrop(), nullptr);
    EXPECT_EQ(plain.OtherDrops().size(), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "empty reward")) << log_.Dump();
}

}  // namespace
