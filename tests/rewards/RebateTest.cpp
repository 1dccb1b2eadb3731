// The diamond rebate plan on the fake clock: the purchase, the accrual by whole intervals up to
// the cap, the countdown, the collection and the closing of the dialog.

#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/RebateDialog.h"
#include "tests/rewards/MenuPageFixture.h"

namespace {

// Drives the rebate dialog through its buttons and the game clock, then checks the role record,
// the diamond balance and the labels. RebateTest takes the dialog from the menu controller; Buy
// brings the balance to the exact price and returns the second at which the first interval starts,
// and TickAt puts a later tick on a chosen second counted from there. An interval is 21600 s,
// which the countdown shows as 06:00:00.
constexpr long long kInterval = 21600;

class RebateTest : public rewardstest::MenuPageFixture {
protected:
    void SetUp() override {
        MenuPageFixture::SetUp();
        dialog_ = controller_->rebateDialog.Get();
        ASSERT_NE(dialog_, nullptr);
    }
    // Reaches the wanted balance by adding or taking the difference, so an equal balance changes
    // nothing.
    void SetDiamonds(int amount) {
        const int held = Archive().Diamond();
        if (held < amount) Archive().AddDiamond(amount - held);
        if (held > amount) Archive().LostDiamond(held - amount);
    }
    void Open() {
        dialog_->EnterShow();
        Step();
    }
    // One frame of a second whose tick sees the game clock at `t`.
    void TickAt(long long t) {
        // The clock jumps to one second before `t` and the one-second frame supplies the rest, so
        // the dialog's tick lands exactly on `t`. `t` has to lie at least one second ahead; a
        // smaller value would ask for a negative step.
        D().GetClock().Step(static_cast<double>(t - core::GameHelper::XXTime() - 1));
        D().Step(1, 1.0f);
        ASSERT_EQ(core::GameHelper::XXTime(), t);
    }
    // Buys the plan; the purchase's own tick starts the first interval: T.
    long long Buy() {
        // The balance equals the price, so the check for 0 below also proves that 1288 was taken.
        SetDiamonds(1288);
        Open();
        EXPECT_TRUE(Click("RebateDialog/NotRebate/BtnBuy"));
        EXPECT_EQ(Archive().Diamond(), 0);
        EXPECT_TRUE(Role().IsRebate1);
        EXPECT_EQ(Role().RebateAmount1, 30);
        return Role().RebateReadyTime;
    }
    std::string CoolDown() { return Text("RebateDialog/IsRebate/CoolDown"); }

    rewards::RebateDialog* dialog_ = nullptr;
};

TEST_F(RebateTest, AccruesByWholeIntervalsAndCollectionKeepsTheRunningOne) {
    const long long t = Buy();
    EXPECT_EQ(t, core::GameHelper::XXTime());
    EXPECT_TRUE(Shown("RebateDialog/IsRebate/BtnDraw"));
    EXPECT_FALSE(Shown("RebateDialog/NotRebate"));

    // One second before the interval ends nothing has been added yet: 21600 - 21599 leaves
    // 00:00:01.
    TickAt(t + kInterval - 1);
    EXPECT_EQ(CoolDown(), "00:00:01");
    EXPECT_EQ(Role().RebateAmount1, 30);

    TickAt(t + kInterval);
    EXPECT_EQ(Role().RebateAmount1, 60);
    // The ready time moves by a whole interval and becomes the start of the next one, which is why
    // the countdown is full again.
    EXPECT_EQ(Role().RebateReadyTime, t + kInterval);
    EXPECT_EQ(CoolDown(), "06:00:00");
    EXPECT_EQ(Text("RebateDialog/IsRebate/DrawAmount"), "x60");

    // Below the cap a collection keeps the running interval.
    TickAt(t + kInterval + 50);
    const int diamonds = Archive().Diamond();
    ASSERT_TRUE(Click("RebateDialog/IsRebate/BtnDraw"));
    EXPECT_EQ(Archive().Diamond() - diamonds, 60);
    EXPECT_EQ(Role().RebateAmount1, 0);
    // The 50 s already run still count: the next 30 would fall due at t + 43200, not 21600 s after
    // the collection.
    EXPECT_EQ(Role().RebateReadyTime, t + kInterval);
    EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_REWARD1"));
    EXPECT_FALSE(Shown("RebateDialog/IsRebate/BtnDraw"));
}

TEST_F(RebateTest, TheCapStopsTheClockAndCollectingRestartsIt) {
    const long long t = Buy();
    // Five intervals and 100 s with 30 waiting: 180, and the 100 s are lost.
    const long long full = t + 5 * kInterval + 100;
    TickAt(full);
    // 30 + 5 * 30 = 180 reaches the cap exactly, and the ready time becomes the tick itself
    // instead of t + 108000.
    EXPECT_EQ(Role().RebateAmount1, 180);
    EXPECT_EQ(Role().RebateReadyTime, full);

    // Another 21610 s at the cap add nothing, and neither the ready time nor the countdown moves.
    TickAt(full + kInterval + 10);
    EXPECT_EQ(Role().RebateAmount1, 180);
    EXPECT_EQ(CoolDown(), "06:00:00");
    EXPECT_EQ(Role().RebateReadyTime, full);

    const long long before = core::GameHelper::XXTime();
    ASSERT_TRUE(Click("RebateDialog/IsRebate/BtnDraw"));
    EXPECT_EQ(Role().RebateAmount1, 0);
    const long long collected = Role().RebateReadyTime;
    // The new interval starts at the collection, and the range leaves room for a second passing
    // during the click. Later offsets use the stored time, not `before`.
    EXPECT_GE(collected, before);
    EXPECT_LE(collected, before + 1);

    TickAt(collected + kInterval - 1);
    EXPECT_EQ(Role().RebateAmount1, 0);
    TickAt(collected + kInterval);
    EXPECT_EQ(Role().RebateAmount1, 30);
}

TEST_F(RebateTest, AClockGoneBackStartsTheIntervalAgain) {
    const long long t = Buy();
    // TickAt only goes forward, so a clock set back is imitated by a ready time ten intervals in
    // the future. The tick pulls it back to the present and keeps the 30 waiting.
    Role().RebateReadyTime = t + 10 * kInterval;
    TickAt(t + 5);
    EXPECT_EQ(Role().RebateReadyTime, t + 5);
    EXPECT_EQ(CoolDown(), "06:00:00");
    EXPECT_EQ(Role().RebateAmount1, 30);
}

TEST_F(RebateTest, OneDiamondShortBuysNothing) {
    SetDiamonds(1287);
    Open();
    ASSERT_TRUE(Click("RebateDialog/NotRebate/BtnBuy"));
    EXPECT_EQ(Archive().Diamond(), 1287);
    EXPECT_FALSE(Role().IsRebate1);
    EXPECT_EQ(Role().RebateAmount1, 0);
    EXPECT_TRUE(Shown("RebateDialog/NotRebate/BtnBuy"));
    // The diamond offer opens: a poster, or else the plain prompt.
    if (Shown("ConfirmDialog")) {
        EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_BUY_LOTTERY2"));
    }
}

TEST_F(RebateTest, RulesBannerAndClosing) {
    // The call counts are compared with values taken just before, so calls made while the menu
    // started do not matter.
    const int banners = HostCalls("ShowBannerAd");
    Open();
    EXPECT_EQ(HostCalls("ShowBannerAd"), banners + 1);
    EXPECT_EQ(Text("RebateDialog/Rule1"),
              engine::Format(core::LocalizationUtility::GetValue4("TIP_REBATE_RULE1"), "6", 30));
    EXPECT_EQ(Text("RebateDialog/Rule2"), engine::Format(core::LocalizationUtility::GetValue4("TIP_REBATE_RULE2"), 180));
    EXPECT_EQ(Text("RebateDialog/NotRebate/CostAmount"), "1288");
    EXPECT_FALSE(Shown("RebateDialog/IsRebate"));

    const int hidden = HostCalls("HideBannerAd");
    ASSERT_TRUE(Click("RebateDialog/BtnClose"));
    EXPECT_EQ(HostCalls("HideBannerAd"), hidden + 1);
    EXPECT_FALSE(Shown("RebateDialog"));
    // Closing the dialog also leads to a save that raises the amount of task 1011. It comes some
    // frames later, so the test keeps the record and steps until its amount grows.
    const auto cloudSave = Archive().GetTaskDataArchive("1011");
    ASSERT_NE(cloudSave, nullptr);
    const int saves = cloudSave->Amount;
    EXPECT_TRUE(D().StepUntil([&] { return cloudSave->Amount > saves; }, 40)) << D().GetLog().Dump();
}

}  // namespace
