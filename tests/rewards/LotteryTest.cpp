// The lottery panel with a scripted random source: the counters a draw writes under the pity
// rule, the free draw's clock, the purchase offer, box amounts, the ten rewards in order, a
// pool without the rank, and the change notice while the panel is hidden.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/RandomBoxData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/PanelLottery.h"
#include "tests/rewards/MenuRewardsFixture.h"

namespace {

constexpr const char* kDiamond = "63003";

class LotteryTest : public rewardstest::MenuRewardsFixture {
protected:
    void SetUp() override {
        MenuRewardsFixture::SetUp();
        if (HasFatalFailure()) return;
        auto tape = std::make_unique<engine::ScriptedRandom>();
        tape_ = tape.get();
        D().GetEngine().SetRandom(std::move(tape));
        Counters().SingleTime = core::GameHelper::XXTime();  // the free draw is spent
        Give(kDiamond, 100000);
    }
    rewards::PanelLottery& Page() { return *controller_->panelLottery.Get(); }
    archive::LotteryDataArchive& Counters() { return *Archive().RoleLotteryData(); }
    int Held(const char* id) { return Archive().Add2SavePropData(id); }
    void Give(const char* id, int amount) {
        const int now = Held(id);
        if (amount > now) D().Facade().AddPropAmount(id, amount - now, core::ObtainMethodType2::LotteryRewardSingle);
        if (amount < now) D().Facade().LostReward(id, now - amount, core::ObtainMethodType::LotterySingle);
    }
    void Tape(std::initializer_list<int> ints) {
        for (int i : ints) tape_->PushInt(i);
    }
    // The first goods id a box opens to with a pick of 0.
    std::string FirstGoods(const std::string& box) {
        const auto row = D().Facade().GetRandomBoxData(box, core::OnMiss::Log);
        const std::string ids = row ? row->GoodsID : std::string();
        return ids.substr(0, ids.find('-'));
    }
    int BoxAmount(const std::string& box) { return D().Facade().GetRandomBoxData(box, core::OnMiss::Log)->Amount; }

    engine::ScriptedRandom* tape_ = nullptr;
};

TEST_F(LotteryTest, TheCountersADrawWritesUnderThePityRule) {
    Counters().SingleCount = 10;
    Counters().SingleCountPotS = 0;
    Tape({0, 0});  // pool pick, box
    Page().OnBtnSingleClick(nullptr);
    EXPECT_TRUE(Logged("奖池品质=5"));
    EXPECT_EQ(Counters().SingleCount, 11);
    EXPECT_EQ(Counters().SingleCountPotS, 1);
    EXPECT_EQ(tape_->Remaining(), 0);

    // right after a rank 5 the window is closed: rank 4 with no pity roll
    D().GetLog().Clear();
    Counters().SingleCount = 4;
    Tape({0, 0});
    Page().OnBtnSingleClick(nullptr);
    EXPECT_TRUE(Logged("奖池品质=4"));
    EXPECT_EQ(tape_->Remaining(), 0);
    EXPECT_EQ(Counters().SingleCountPotS, 1);

    // inside the window the roll decides: anything but 0 is rank 4
    D().GetLog().Clear();
    Counters().SingleCount = 11;
    Tape({3, 0, 0});  // pity roll, pool pick, box
    Page().OnBtnSingleClick(nullptr);
    EXPECT_TRUE(Logged("奖池品质=4"));
    EXPECT_EQ(tape_->Remaining(), 0);

    // the first ten-draw is rank 5 without the rule
    D().GetLog().Clear();
    Tape({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Page().OnBtnAdvClick(nullptr);
    EXPECT_FALSE(Logged("十连抽奖次数="));
    EXPECT_EQ(Counters().AdvCount, 1);
    EXPECT_EQ(Counters().AdvCountPotS, 1);
    EXPECT_EQ(tape_->Remaining(), 0);
}

TEST_F(LotteryTest, TheFreeDrawComesBackAfterTheIntervalAndAPaidDrawKeepsItsClock) {
    const long long now = core::GameHelper::XXTime();
    struct Case {
        long long since;
        int remaining;
        bool free;
    };
    for (const Case& c : {Case{1799, 1, false}, Case{1800, 0, true}}) {
        Counters().SingleTime = now - c.since;
        int remaining = -1;
        EXPECT_EQ(rewards::PanelLottery::CheckFreeLottery(remaining), c.free) << c.since;
        EXPECT_EQ(remaining, c.remaining) << c.since;
    }
    // the free draw: no diamonds, the clock moves
    const int diamonds = Held(kDiamond);
    Tape({0, 0, 0});
    Page().OnBtnSingleClick(nullptr);
    EXPECT_EQ(Held(kDiamond), diamonds);
    EXPECT_EQ(Counters().SingleTime, now);
    EXPECT_FALSE(rewards::PanelLottery::IsFreeLottery());
    // a paid draw: diamonds, the clock stays
    Tape({0, 0, 0});
    Page().OnBtnSingleClick(nullptr);
    EXPECT_EQ(Held(kDiamond), diamonds - 280);
    EXPECT_EQ(Counters().SingleTime, now);
    EXPECT_EQ(Counters().SingleCount, 2);
}

TEST_F(LotteryTest, TooFewDiamondsOpenTheOfferAndSpendNothing) {
    Give(kDiamond, 279);
    const int coins = Held("63002");
    Page().OnBtnSingleClick(nullptr);
    EXPECT_EQ(Held(kDiamond), 279);
    EXPECT_EQ(Held("63002"), coins);
    EXPECT_EQ(Counters().SingleCount, 0);
    EXPECT_TRUE(Shown("ConfirmDialog") || Logged("S22"));
    Give(kDiamond, 2579);
    Page().OnBtnAdvClick(nullptr);
    EXPECT_EQ(Held(kDiamond), 2579);
    EXPECT_EQ(Counters().AdvCount, 0);
}

TEST_F(LotteryTest, ABoxOfAmountTwoInAnEntryOfThreeGivesSix) {
    // a fixture entry: S02 opens 71002 three times over
    auto entry = D().Facade().JackpotSingleDataDic.FindOrNull("S02");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->ItemID, "71002");
    entry->ItemAmount = 3;
    ASSERT_EQ(BoxAmount("71002"), 2);
    Counters().SingleCount = 4;
    Counters().SingleCountPotS = 1;  // certain rank 4
    const int before = Held("61001");
    Tape({1, 0});  // the second rank-4 entry, the box's first goods
    Page().OnBtnSingleClick(nullptr);
    ASSERT_EQ(Page().drawRewards.size(), 1u);
    EXPECT_EQ(Page().drawRewards[0].goodsID, "61001");
    EXPECT_EQ(Page().drawRewards[0].amount, 6);
    EXPECT_EQ(Held("61001") - before, 6);
}

TEST_F(LotteryTest, TheTenRewardsComeInItemOrder) {
    Tape({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Page().OnBtnAdvClick(nullptr);
    std::shared_ptr<data::JackpotAdvData> entry;
    for (const auto& [id, row] : D().Facade().JackpotAdvDataDic)
        if (row->Rank == 5) {
            entry = row;
            break;
        }
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(Page().drawRewards.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const data::RewardData& reward = Page().drawRewards[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(reward.goodsID, FirstGoods(entry->Item(i)));
        EXPECT_EQ(reward.amount, entry->ItemAmount(i) * BoxAmount(entry->Item(i)));
    }
    EXPECT_TRUE(Shown("PanelRoot/PanelLottery/RewardDialog") ||
                UI("PanelRoot/PanelLottery/RewardDialog")->ActiveSelf());
}

TEST_F(LotteryTest, APoolWithoutTheRankSpendsGrantsAndCountsNothing) {
    auto& pool = D().Facade().JackpotSingleDataDic;
    std::vector<std::string> sRows;
    for (const auto& [id, row] : pool)
        if (row->Rank == 5) sRows.push_back(id);
    for (const auto& id : sRows) pool.Remove(id);
    Counters().SingleCount = 10;  // certain rank 5
    const int diamonds = Held(kDiamond);
    const int coins = Held("63002");
    Page().OnBtnSingleClick(nullptr);
    EXPECT_TRUE(Logged("单抽奖池错误！0 5"));
    EXPECT_EQ(Held(kDiamond), diamonds);
    EXPECT_EQ(Held("63002"), coins);
    EXPECT_EQ(Counters().SingleCount, 10);
    EXPECT_EQ(Counters().SingleCountPotS, 0);
}

TEST_F(LotteryTest, TheChangeNoticeRunsEveryThirtySecondsWhileThePanelIsHidden) {
    ASSERT_FALSE(UI("PanelRoot/PanelLottery")->ActiveSelf());
    int raised = 0;
    auto counter = engine::GameObject::Create("Counter");
    D().Facade().OnLotteryChanged.Add(*counter, [&raised] { ++raised; });
    D().Step(10, 0.1f);
    raised = 0;
    D().Step(600, 0.1f);  // from 1 s to 61 s: the notices at 30 s and 60 s
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(UI("PanelRoot/PanelLottery")->ActiveSelf());
}

}  // namespace
