// The daily loop with the shipped settings, which name no game service and no time server: on
// the device clock one day's sign-in gift, sweep, VIP allowance and daily task are used, and
// back on the menu a day later the next gift, the free draw, the sweeps, the allowance and the
// task are there again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/frontend/EntryUIController.h"
#include "tests/rewards/MenuRewardsFixture.h"

namespace {

using frontend::GameUIType;

constexpr const char* kLevel = "81101";
constexpr const char* kDaily = "PanelRoot/DialogDaily/";
constexpr const char* kTask = "1006";  // a daily task
constexpr const char* kTaskRow = "PanelRoot/PanelTask/TaskList/Grid/1006/";
constexpr const char* kRake = "PanelRoot/PanelLevelSelect/RakeDialog/";
constexpr const char* kSceneRoot = "UI Root/Prefab_LoginScene_UI_Root";

class DayResetTest : public rewardstest::MenuRewardsFixture {
protected:
    int Held(const char* id) { return Archive().Add2SavePropData(id); }
    void Give(const char* id, int amount) { D().Facade().AddPropAmount(id, amount, core::ObtainMethodType2::GateReward); }
    archive::LevelDataArchive& Level() { return *Archive().GetLevelDataArchive(kLevel, core::OnMiss::Log); }
    archive::VipDataArchive& Vip() { return *Archive().RoleVipData(); }
    std::shared_ptr<archive::TaskDataArchive> Task() { return Archive().GetTaskDataArchive(kTask); }
    std::string Today() { return core::GameHelper::GetDateTime().ToDateText(); }
    std::string ConfirmText() {
        return Shown("ConfirmDialog") ? D().LabelText(PathOf("ConfirmDialog/Content")) : std::string();
    }
    void CloseConfirm() {
        if (Shown("ConfirmDialog")) {
            ASSERT_TRUE(D().Click(PathOf("ConfirmDialog/BtnClose")));
        }
    }
    void ClaimTheGift() {
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnDaily")));
        Step();
        ASSERT_TRUE(Shown(std::string(kDaily) + "BtnOk")) << "the gift is claimable";
        ASSERT_TRUE(D().Click(PathOf(std::string(kDaily) + "BtnOk")));
        Step();
        EXPECT_FALSE(Shown(std::string(kDaily) + "BtnOk"));
        ASSERT_TRUE(D().Click(PathOf(std::string(kDaily) + "BtnClose")));
    }
    // Into the level's battle from the map, a day on the clock, and out again to the menu.
    void ABattleADayLong() {
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/BtnStart")));
        ASSERT_TRUE(Shown("PanelRoot/PanelPreBattle"));
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelPreBattle/BtnStart")));
        for (int line = 0; line < 8 && Shown("PanelRoot/PanelDailogue"); ++line) {
            Step();
            for (const char* box : {"Box1", "Box2"})
                if (Shown(std::string("PanelRoot/PanelDailogue/") + box)) {
                    ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelDailogue/") + box + "/BtnNext")));
                    break;
                }
        }
        ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Chapter1"; }, 10));
        Step(3);
        battle_ui::BattleUIController* battle = battle_ui::BattleUIController::CurBattleUIController();
        ASSERT_NE(battle, nullptr);
        D().GetClock().Step(86400.0);
        battle->BattleExit(battle_ui::LevelState::Fail);
        ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Scene_Entry"; }, 10));
        Step(3);
        engine::GameObject* root = D().Find(kSceneRoot);
        ASSERT_NE(root, nullptr);
        controller_ = root->GetComponent<frontend::EntryUIController>();
        ASSERT_NE(controller_, nullptr);
        ASSERT_TRUE(Shown("PanelRoot/PanelMain"));
    }
};

TEST_F(DayResetTest, ADayLaterTheDailyThingsAreBack) {
    const engine::Settings& settings = D().GetEngine().GetSettings();
    ASSERT_EQ(settings.GetString("gameServiceUrl"), "");
    ASSERT_EQ(settings.GetString("timeServerHost"), "");
    // A cached date no check has refreshed.
    Role().CachedNetTime = core::GameTime::kDefaultCachedNetTime;
    Give("63003", 1000);  // diamonds for the energy
    Give("62003", 1);     // a sweep card
    Level().RecordLevelPass(3);

    // Day one: the sign-in gift, week 1 day 1.
    const int coins = Held("63002");
    ClaimTheGift();
    EXPECT_EQ(Held("63002") - coins, 2000);
    EXPECT_EQ(Role().CachedNetTime, Today());

    // A VIP daily allowance: energy bought on the status bar.
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelStatus/BtnEnergy")));
    Step();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelStatus/EnergyDialog/BtnOk")));
    EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_BUY_SUCC1"));
    EXPECT_EQ(Vip().TodayBuyEnergy, 1);
    CloseConfirm();

    // A daily task done and claimed.
    Archive().UpdateTaskInfo1(kTask, 3);
    controller_->ShowNextPanel(GameUIType::Task);
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kTaskRow) + "BtnDraw")));
    EXPECT_TRUE(Task()->IsDraw);
    CloseConfirm();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelTask/BtnBack")));

    // A sweep from the map.
    controller_->ShowNextPanel(GameUIType::LevelSelect);
    Step();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/BtnRake")));
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kRake) + "Prepare/BtnRake1")));
    EXPECT_EQ(Level().RakeCount, 1);
    D().Step(30, 0.1f);
    ASSERT_TRUE(D().Click(PathOf(std::string(kRake) + "BtnClose")));

    const std::string dayOne = Role().CachedNetTime;
    ABattleADayLong();
    if (HasFatalFailure()) return;

    // Day two, back on the menu.
    EXPECT_NE(Role().CachedNetTime, dayOne);
    EXPECT_EQ(Role().CachedNetTime, Today());
    EXPECT_EQ(Level().RakeCount, 0);
    EXPECT_EQ(Vip().TodayBuyEnergy + Vip().TodayRakeCard + Vip().TodayRevive1 + Vip().TodayRevive2, 0);
    EXPECT_FALSE(Task()->IsDraw);
    EXPECT_FALSE(Task()->IsCompeleted);
    EXPECT_EQ(Task()->Time, Today());

    // The next gift, week 1 day 2: three grenades.
    const int grenades = Held("61001");
    const int loginDays = Role().LoginDays;
    ClaimTheGift();
    EXPECT_EQ(Held("61001") - grenades, 3);
    EXPECT_EQ(Role().LoginDays, loginDays + 1);

    // The free draw: no diamonds spent.
    controller_->ShowNextPanel(GameUIType::Lottery);
    Step();
    const int diamonds = Held("63003");
    const int draws = Archive().RoleLotteryData()->SingleCount;
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLottery/BtnSingle")));
    EXPECT_EQ(Archive().RoleLotteryData()->SingleCount, draws + 1);
    EXPECT_EQ(Held("63003"), diamonds);
    EXPECT_NE(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_CHECK_TIME_ERROR"));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLottery/BtnBack")));

    // The daily task is open again on its page.
    controller_->ShowNextPanel(GameUIType::Task);
    Step();
    EXPECT_TRUE(Shown(std::string(kTaskRow) + "Uncompleted"));
    EXPECT_FALSE(Shown(std::string(kTaskRow) + "DrawDone"));
}

}  // namespace
