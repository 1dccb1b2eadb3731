// A first run from the opening story through the login page into the main menu, the tutorial's
// four steps over the menu, the map and the pre-battle page, the first battle, and a mercenary
// fielded in the slot the tutorial opens.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/TutorialDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/TutorialManager.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using frontend::GameUIType;

constexpr const char* kPanel = "UI Root/UI Camera/UI_Prefab_Panel_Totorial";

class FirstRunTest : public menutest::ChromeFixture {};

TEST_F(FirstRunTest, TheStoryLeadsThroughTheLoginAndTheWholeTutorialToAFieldedMercenary) {
    frontend::EntryUIController* controller = StartGame();
    ASSERT_TRUE(D().StepUntil([&] { return Shown("PanelRoot/PanelLogin"); }, 40, 0.25f));
    EXPECT_EQ(Archive().CurrentTutorialKey().ID, "900001");

    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLogin/BtnLogin")));
    EXPECT_EQ(core::GameHelper::gameUIType, GameUIType::Main);
    EXPECT_EQ(HostCalls("HideBannerAd"), 1);
    ASSERT_EQ(HostCalls("ShowNativeIconAd"), 1);
    EXPECT_EQ(D().GetHost().CallsTo("ShowNativeIconAd")[0].args, engine::HostArgs{false});
    EXPECT_EQ(controller->m_GameUiList, (std::vector<GameUIType>{GameUIType::Login, GameUIType::Main}));
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    EXPECT_TRUE(Shown("PanelRoot/PanelStatus"));

    // Step 0: the instructor speaks over the paused game.
    EXPECT_TRUE(Archive().IsTutorialHandling());
    EXPECT_TRUE(D().IsShown(std::string(kPanel) + "/Portrait"));
    EXPECT_EQ(D().LabelText(std::string(kPanel) + "/Portrait/Content"), "Welcome to training. Drag the screen to aim.");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // No nickname is asked for while the tutorial runs.
    EXPECT_FALSE(Shown("DialogRoot/UI_Prefab_Panel_InputName"));

    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Portrait"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Step 1: its hook was on screen already, so the hand points at the battle button at once.
    EXPECT_EQ(Archive().CurrentTutorialKey().Step, 1);
    EXPECT_TRUE(D().IsShown(std::string(kPanel) + "/Hand"));
    EXPECT_FALSE(D().IsShown(std::string(kPanel) + "/Portrait"));

    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Hand"));
    EXPECT_EQ(controller->m_GameUiList.back(), GameUIType::LevelSelect);
    EXPECT_EQ(Archive().CurrentTutorialKey().Step, 2);
    EXPECT_EQ(Count("引导 ID=900001 Step=2 等待被触发..."), 1);
    EXPECT_EQ(Count("analytics: tutorial 教程900001 步骤0"), 1);

    // Step 2: the hand on the map's start button.
    ASSERT_TRUE(Shown("PanelRoot/PanelLevelSelect"));
    EXPECT_TRUE(Archive().IsTutorialHandling());
    ASSERT_TRUE(D().IsShown(std::string(kPanel) + "/Hand"));
    // The hand follows its button, which takes its place at the screen's edge as the page opens.
    D().Step();
    EXPECT_EQ(D().Find(std::string(kPanel) + "/Hand")->GetTransform()->GetPosition(),
              UI("PanelRoot/PanelLevelSelect/BtnStart")->GetTransform()->GetPosition());

    // Its click opens the pre-battle page, where step 3 points at the start button.
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Hand"));
    EXPECT_EQ(controller->m_GameUiList.back(), GameUIType::PreBattleNormal);
    ASSERT_TRUE(Shown("PanelRoot/PanelPreBattle"));
    EXPECT_EQ(Archive().CurrentTutorialKey().Step, 3);
    EXPECT_TRUE(Archive().IsTutorialHandling());
    ASSERT_TRUE(D().IsShown(std::string(kPanel) + "/Hand"));
    D().Step();
    EXPECT_EQ(D().Find(std::string(kPanel) + "/Hand")->GetTransform()->GetPosition(),
              UI("PanelRoot/PanelPreBattle/BtnStart")->GetTransform()->GetPosition());

    // The last step's click starts the level's story dialogue and ends the tutorial.
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Hand"));
    EXPECT_TRUE(Shown("PanelRoot/PanelDailogue/Box1"));
    EXPECT_TRUE(Archive().CurrentTutorialKey().IsEmpty());
    EXPECT_FALSE(Archive().IsTutorialHandling());
    EXPECT_TRUE(Archive().GetTutorialDataArchive("900001")->IsCompleted);
    EXPECT_TRUE(frontend::TutorialManager::Instance().IsTutorialPassed());
    EXPECT_FALSE(D().IsShown(std::string(kPanel) + "/Hand"));
    // Each step's own click hid its page, which is no leaving.
    for (int step : {1, 2, 3})
        EXPECT_EQ(Count("引导 ID=900001 Step=" + std::to_string(step) + " 离开画面，等待再次触发..."), 0) << step;

    // Through the dialogue into the first battle and back to the menu.
    for (const char* box : {"Box1", "Box2", "Box1"}) {
        ASSERT_TRUE(Shown(std::string("PanelRoot/PanelDailogue/") + box)) << box;
        Step();
        ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelDailogue/") + box + "/BtnNext")));
    }
    ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Chapter1"; }, 10));
    Step(3);
    battle_ui::BattleUIController* battle = battle_ui::BattleUIController::CurBattleUIController();
    ASSERT_NE(battle, nullptr);
    battle->BattleExit(battle_ui::LevelState::Pass);
    ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Scene_Entry"; }, 10));
    Step(3);
    controller = D().Find(menutest::kSceneRoot)->GetComponent<frontend::EntryUIController>();
    controller_ = controller;
    ASSERT_TRUE(Shown("PanelRoot/PanelMain"));

    // Slot 1 no longer waits for the tutorial: without a mercenary it says there is none.
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnCharInfo")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelCharInfo/RoleBtns/RoleMerc1")));
    EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_MERC_NO_BATTLE"));
    EXPECT_FALSE(Shown("PanelRoot/PanelCharInfo/RoleBtns/RoleMerc1/Lock"));
    ASSERT_TRUE(D().Click(PathOf("ConfirmDialog/BtnClose")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelCharInfo/BtnBack")));

    // A mercenary bought in the shop goes into it.
    Archive().AddDiamond(1000);
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnShop")));
    Step();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelShop/CategoryBtns/BtnMerc")));
    Step();
    ASSERT_TRUE(Archive().MercDatas().Empty());
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelShop/ShopRoot/Mercs/Scroll/Grid/100101/BtnBuy")));
    ASSERT_EQ(Archive().MercDatas().Count(), 1u);
    const std::string bought = Archive().MercDatas().begin()->first;
    EXPECT_EQ(Archive().MercDatas().begin()->second->MercID, "100101");
    EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_BUY_SUCC1"));
    ASSERT_TRUE(D().Click(PathOf("ConfirmDialog/BtnClose")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelShop/BtnBack")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnCharInfo")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelCharInfo/RoleBtns/RoleMerc1")));
    EXPECT_EQ(ConfirmText(), "");
    ASSERT_TRUE(Shown("PanelRoot/PanelMercSelect"));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMercSelect/Scroll/Grid/100101/BtnSelect")));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMercSelect/BtnBattle")));
    EXPECT_EQ(Archive().MercSeqID1(), bought);
    EXPECT_TRUE(Shown("PanelRoot/PanelCharInfo/RoleBtns/RoleMerc1/Head"));
}

}  // namespace
