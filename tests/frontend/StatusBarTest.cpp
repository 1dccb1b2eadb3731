// The status bar: energy recovery on the fake clock, the energy and coin purchases, and the
// hot diamonds of a reward video.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ProgressBar.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/RoleData.h"
#include "src/data/VipData.h"
#include "src/frontend/PanelStatus.h"
#include "src/platform/RewardedVideoAdEventArgs.h"
#include "src/shop/BuyCoinDialog.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

// Each test puts the archive and the role into a known state, calls into PanelStatus or clicks
// through the driver, then reads back both the stored numbers and the texts on the bar. Recovery
// takes two calls in order: RefreshPlayerStates compares energy with the cap and sets
// energyNotFull, and AddEnergyAuto acts only on that flag.
class StatusBarTest : public menutest::ChromeFixture {
protected:
    // status_ points into the page that StartOn built. A test that calls StartOn again has to
    // fetch it again.
    void SetUp() override {
        ChromeFixture::SetUp();
        StartOn(GameUIType::Main);
        status_ = controller_->panelStatus.Get();
        ASSERT_NE(status_, nullptr);
    }
    // Energy of the player set to exactly `value`.
    void SetEnergy(int value) {
        // The archive is changed by differences, through the same calls that spend and grant. At
        // equality neither call is made.
        const int now = Archive().Energy();
        if (now > value) Archive().LostEnergy(now - value);
        if (now < value) Archive().AddEnergy(value - now);
    }
    void SetDiamond(int value) {
        const int now = Archive().Diamond();
        if (now > value) Archive().LostDiamond(now - value);
        if (now < value) Archive().AddDiamond(value - now);
    }
    // Writes into the table row of the player's current level, so that level must have a row, and
    // the new cap stays for the cases that follow.
    void SetMaxEnergy(int max) { (*D().Facade().RoleDataDic.Find(Role().RoleLevel))->Energy = max; }
    float Progress() { return status_->energyTimeProgress->Value(); }

    frontend::PanelStatus* status_ = nullptr;
};

// Whole intervals become energy and the rest stays on the stamp. In the first case 1000 s at 300 s
// a point give 3 points, 10 to 13, and the stamp moves to 100 s ago, so those 100 s still count.
// The bar then stands at 100/300, and the 200 s left are labelled "04:00", not "03:20". In the
// second, 10 points are due but only 5 fit below 100, so the stamp moves to now and the surplus is
// dropped.
TEST_F(StatusBarTest, EnergyRecoveryAsATable) {
    struct Case {
        const char* name;
        int energy, max, interval;
        long long stampAgo;  // seconds before now; 0 for a stamp of 0, negative for one ahead
        int energyAfter;
        // Where the stamp must stand afterwards, in seconds before now. The zero interval keeps
        // its 1000, so the stamp is not touched there, while a stamp of 0 or one ahead of now is
        // set to now.
        long long stampAfterAgo;
        const char* label;
        float progress;
    };
    const Case cases[] = {
        {"three points, 100 s into the next", 10, 100, 300, 1000, 13, 100, "04:00", 100.0f / 300.0f},
        {"more than the missing energy fills to the maximum", 95, 100, 300, 3000, 100, 0, "", 1.0f},
        {"a stamp of 0 counts no time", 10, 100, 300, -0, 10, 0, "", 1.0f},
        {"the clock went back: nothing, the stamp moves to now", 10, 100, 300, -500, 10, 0, "", 1.0f},
        {"a zero interval adds nothing", 10, 100, 0, 1000, 10, 1000, "", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMaxEnergy(c.max);
        Role().EnergyIntervalTime = c.interval;
        SetEnergy(c.energy);
        const long long now = GameHelper::XXTime();
        // Written after SetEnergy, so the case's own stamp is in force whatever the energy calls
        // do. A stampAgo of -500 gives now + 500, a stamp in the future.
        Role().EnergyLastTime = c.stampAgo == 0 ? 0 : now - c.stampAgo;
        status_->RefreshPlayerStates();
        EXPECT_TRUE(status_->energyNotFull);
        status_->AddEnergyAuto();
        EXPECT_EQ(Archive().Energy(), c.energyAfter);
        // An exact comparison works because no frame is stepped between reading now and this
        // check.
        EXPECT_EQ(Role().EnergyLastTime, now - c.stampAfterAgo);
        EXPECT_EQ(Text("PanelRoot/PanelStatus/EnergyTime"), c.label);
        EXPECT_FLOAT_EQ(Progress(), c.progress);
        EXPECT_EQ(Text("PanelRoot/PanelStatus/Energy"), std::to_string(c.energyAfter) + "/" + std::to_string(c.max));
    }
}

TEST_F(StatusBarTest, AtTheMaximumNothingMovesUntilTheNextRefresh) {
    SetMaxEnergy(100);
    SetEnergy(100);
    const long long stamp = GameHelper::XXTime() - 1000;
    Role().EnergyLastTime = stamp;
    status_->RefreshPlayerStates();
    EXPECT_FALSE(status_->energyNotFull);
    status_->AddEnergyAuto();
    EXPECT_EQ(Archive().Energy(), 100);
    // The 1000 s behind the stamp are neither paid out nor cleared while the flag is false.
    EXPECT_EQ(Role().EnergyLastTime, stamp);
    // Raised without a refresh the cap stays: the flag was set when energy was below it.
    SetMaxEnergy(120);
    // energyNotFull is still false from the refresh at 100 of 100, so the new room up to 120 goes
    // unnoticed until RefreshPlayerStates runs again.
    status_->AddEnergyAuto();
    EXPECT_EQ(Archive().Energy(), 100);
    status_->RefreshPlayerStates();
    EXPECT_TRUE(status_->energyNotFull);
}

TEST_F(StatusBarTest, RecoveryRunsAtOnceOnArrivalThenEveryThirtySeconds) {
    SetMaxEnergy(100);
    Role().EnergyIntervalTime = 300;
    SetEnergy(10);
    Role().EnergyLastTime = GameHelper::XXTime() - 1000;
    StartOn(GameUIType::Main);  // back from a battle: the time away is credited at the first run
    status_ = controller_->panelStatus.Get();
    // The 1000 s away are worth 3 points at 300 s each, and they arrive within two frames rather
    // than after the first thirty seconds.
    Step(2);
    EXPECT_EQ(Archive().Energy(), 13);

    D().GetLog().Clear();
    D().StepSeconds(30.0f, 0.25f);
    EXPECT_EQ(Count("Refresh State Info"), 1);
    // The log is not cleared in between, so the count is a running total: one line from the first
    // 30 s and two from these 60 s.
    D().StepSeconds(60.0f, 0.25f);
    EXPECT_EQ(Count("Refresh State Info"), 3);
}

// Level 999 stands for a level with no row, so there is no cap to show or to fill up to. The label
// is then "10" instead of "10/100", and 5000 s of waiting add nothing.
TEST_F(StatusBarTest, WithoutARoleRowTheBarShowsTheEnergyAloneAndRecoversNothing) {
    SetEnergy(10);
    Role().RoleLevel = 999;
    Role().EnergyLastTime = GameHelper::XXTime() - 5000;
    D().GetLog().Clear();
    status_->RefreshPlayerStates();
    // The second refresh proves that the message is logged once and not at each refresh.
    status_->RefreshPlayerStates();
    EXPECT_EQ(Count("PanelStatus: no role row for the player's level; energy is not recovered"), 1);
    EXPECT_EQ(Text("PanelRoot/PanelStatus/Energy"), "10");
    status_->AddEnergyAuto();
    EXPECT_EQ(Archive().Energy(), 10);
}

// Energy costs 500 diamonds for 120 points, coins cost 100 for 5000, and BtnOk2 multiplies both by
// multiBuy: 3 buys need 300 and bring 15000. A multiple purchase is all or nothing, so 250
// diamonds buy none of the three although they would pay for two.
TEST_F(StatusBarTest, PurchasesAsATable) {
    const auto vip = D().Facade().GetRoleVipData();
    ASSERT_NE(vip, nullptr);
    // With the limit at 3, a counter of 3 already refuses the next energy purchase. That case
    // holds 5000 diamonds, so the price can't be the reason.
    vip->DailyBuyEnergy = 3;
    struct Case {
        const char* name;
        const char* button;  // clicked after its dialog is shown
        int diamonds, boughtToday, multiBuy;
        const char* message;
        int diamondsAfter, energyGain, coinGain;
    };
    const Case cases[] = {
        {"energy with 499", "EnergyDialog/BtnOk", 499, 0, 10, "TIP_BUY_FAIL_DIAMOND1", 499, 0, 0},
        {"energy with 500", "EnergyDialog/BtnOk", 500, 0, 10, "TIP_BUY_SUCC1", 0, 120, 0},
        {"energy at the daily limit", "EnergyDialog/BtnOk", 5000, 3, 10, "TIP_VIP_BUY_ENERGY", 5000, 0, 0},
        {"coins with 99", "CoinDialog/BtnOk1", 99, 0, 10, "TIP_BUY_FAIL_DIAMOND1", 99, 0, 0},
        {"coins with 100", "CoinDialog/BtnOk1", 100, 0, 10, "TIP_BUY_SUCC1", 0, 0, 5000},
        {"ten coin buys with 999", "CoinDialog/BtnOk2", 999, 0, 10, "TIP_BUY_FAIL_DIAMOND1", 999, 0, 0},
        {"ten coin buys with 1000", "CoinDialog/BtnOk2", 1000, 0, 10, "TIP_BUY_SUCC1", 0, 0, 50000},
        {"three coin buys with 250", "CoinDialog/BtnOk2", 250, 0, 3, "TIP_BUY_FAIL_DIAMOND1", 250, 0, 0},
        {"three coin buys with 300", "CoinDialog/BtnOk2", 300, 0, 3, "TIP_BUY_SUCC1", 0, 0, 15000},
        {"coins ignore the energy limit", "CoinDialog/BtnOk1", 100, 3, 10, "TIP_BUY_SUCC1", 0, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDiamond(c.diamonds);
        Archive().RoleVipData()->TodayBuyEnergy = c.boughtToday;
        status_->coinDialog->multiBuy = c.multiBuy;
        // Energy and coins pile up over the cases, so the gains are measured from here. Diamonds
        // are set outright for each case.
        const int energy = Archive().Energy();
        const int coins = Archive().Coin();
        const std::string button(c.button);
        // rfind with position 0 can match only at the start, which makes this a "begins with" test
        // on the button path.
        if (button.rfind("Energy", 0) == 0)
            ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelStatus/BtnEnergy")));
        else  // the coin dialog has no button on the bar; other pages open it
            UI("PanelRoot/PanelStatus/CoinDialog")->SetActive(true);
        Step();
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelStatus/" + button)));
        EXPECT_FALSE(Shown("PanelRoot/PanelStatus/EnergyDialog"));
        EXPECT_FALSE(Shown("PanelRoot/PanelStatus/CoinDialog"));
        EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4(c.message));
        EXPECT_EQ(Archive().Diamond(), c.diamondsAfter);
        EXPECT_EQ(Archive().Energy(), energy + c.energyGain);
        EXPECT_EQ(Archive().Coin(), coins + c.coinGain);
        // SetDiamond changes the archive without asking the bar to refresh, so the label is
        // compared only where a purchase went through.
        if (c.diamondsAfter != c.diamonds) {
            EXPECT_EQ(Text("PanelRoot/PanelStatus/Diamond"), std::to_string(c.diamondsAfter));
        }
        ASSERT_TRUE(D().Click(PathOf("ConfirmDialog/BtnClose")));
    }
    // The last row sets the counter to 3 and then buys coins, so a coin purchase does not add to
    // it.
    EXPECT_EQ(Archive().RoleVipData()->TodayBuyEnergy, 3);  // the last energy case counted none
}

// The click only asks the host for a video under the tag "AddHotCoin". The grant hangs on the
// event that comes back, which must carry the same tag and report success: a successful "Revive"
// video gives nothing here.
TEST_F(StatusBarTest, TheHotDiamondVideoGrantsTenOnlyOnSuccess) {
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelStatus/BtnHotDiamond")));
    ASSERT_EQ(HostCalls("ShowRewardedVideoAd"), 1);
    EXPECT_EQ(D().GetHost().CallsTo("ShowRewardedVideoAd")[0].args, engine::HostArgs{std::string("AddHotCoin")});
    struct Case {
        const char* tag;
        bool success;
        int gain;
    };
    const Case cases[] = {{"AddHotCoin", false, 0}, {"AddHotCoin", true, 10}, {"Revive", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.success ? " watched" : " cut short"));
        const int before = Archive().HotDiamond();
        auto video = std::make_shared<platform::RewardedVideoAdEventArgs>();
        video->Args = c.tag;
        video->IsSuccess = c.success;
        // The handlers have run by the time FireNow returns, so the balance can be read on the
        // next line.
        core::GameEntry::Event()->FireNow(nullptr, video);
        EXPECT_EQ(Archive().HotDiamond(), before + c.gain);
    }
}

}  // namespace
