// A first run from the opening story through the login page into the main menu and the
// tutorial's first two steps.

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "src/frontend/TutorialManager.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using frontend::GameUIType;

constexpr const char* kPanel = "UI Root/UI Camera/UI_Prefab_Panel_Totorial";

class FirstRunTest : public menutest::ChromeFixture {};

TEST_F(FirstRunTest, TheStoryLeadsThroughTheLoginIntoTheMenuAndTheFirstTutorialSteps) {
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
    EXPECT_FALSE(Archive().IsTutorialHandling());
    EXPECT_EQ(Count("引导 ID=900001 Step=2 等待被触发..."), 1);
    EXPECT_EQ(Count("analytics: tutorial 教程900001 步骤0"), 1);
    EXPECT_FALSE(frontend::TutorialManager::Instance().IsTutorialPassed());
}

}  // namespace
