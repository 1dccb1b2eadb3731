// The menu scene's start: what the controller sets when it is made, the first page after the
// data load (at launch and after a battle), and the opening story of the first run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PopupList.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/OpenStoryDialog.h"
#include "src/frontend/PanelEntryLevelUp.h"
#include "src/frontend/PanelOpenStory.h"
#include "src/rewards/PanelDungeonReward.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

constexpr const char* kStory = "UI Root/UI Camera/UI_Prefab_Panel_OpenStory";
constexpr const char* kStoryOver = "观看进入引导完毕，进入主页面";

std::string PageLine(int page) { return "观看进入引导第 " + std::to_string(page) + " 页"; }

class StartupStoryTest : public menutest::MenuFixture {
protected:
    archive::RoleDataArchive& Role() { return *D().Facade().PlayerArchive->RoleData(); }
    frontend::OpenStoryDialog* Story() {
        engine::GameObject* story = D().Find(kStory);
        return story ? story->GetComponent<frontend::OpenStoryDialog>() : nullptr;
    }
    // The index of the one story page shown, -1 for none, -2 for more than one.
    int ShownPage() {
        frontend::OpenStoryDialog* story = Story();
        if (story == nullptr || !story->GetGameObject()->ActiveInHierarchy()) return -1;
        int shown = -1;
        for (std::size_t i = 0; i < story->goStoryItems.size(); ++i)
            if (story->goStoryItems[i]->ActiveInHierarchy()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // The menu scene loaded again, as a battle leaves it.
    frontend::EntryUIController* BackFromBattle(GameUIType page) {
        GameHelper::gameUIType = page;
        D().GetLog().Clear();
        return StartGame();
    }
};

TEST_F(StartupStoryTest, TheControllerResumesTimeAndSetsTheMenuFrameRate) {
    engine::Time::SetTimeScale(0.0f);  // a battle left paused
    engine::Application::SetTargetFrameRate(GameHelper::BattleFrameRate);
    frontend::EntryUIController* controller = MakeMenu();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(controller->m_GameUiList.empty());
    EXPECT_EQ(controller->nickNameDialogPrefab, "UI/UI_Prefab_Panel_InputName");
    EXPECT_NE(controller->panelOpenStory.Get(), nullptr);
    EXPECT_NE(controller->panelEntryLevelUp.Get(), nullptr);
    EXPECT_NE(controller->panelDungeonReward.Get(), nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), GameHelper::BattleFrameRate);
    Step();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 40);
}

TEST_F(StartupStoryTest, AfterABattleTheFirstPageIsTheOneTheBattleChose) {
    StartGame();
    Role().ShowOpenStory = false;
    struct Case {
        const char* name;
        GameUIType gameUIType;
        const char* root;
    };
    const Case cases[] = {
        {"after a normal level", GameUIType::LevelSelect, "PanelRoot/PanelLevelSelect"},
        {"after an uncharted level", GameUIType::Main, "PanelRoot/PanelMain"},
        {"after a dungeon", GameUIType::DungeonSelect, "PanelRoot/PanelDungeonSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontend::EntryUIController* controller = BackFromBattle(c.gameUIType);
        // A second load in the process only says so and raises the events again.
        EXPECT_EQ(Count("==========数据已经加载=========="), 1);
        EXPECT_EQ(Count("==========加载数据=========="), 0);
        EXPECT_EQ(controller->m_GameUiList, std::vector<GameUIType>{c.gameUIType});
        EXPECT_TRUE(Shown(c.root));
        EXPECT_EQ(engine::Application::TargetFrameRate(), 40);
        EXPECT_EQ(Count(kStoryOver), 0);
        // The only page: back logs and shows the main menu.
        controller->BackPrevPanel();
        EXPECT_EQ(controller->m_GameUiList, std::vector<GameUIType>{GameUIType::Main});
        EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
        EXPECT_EQ(Count("主页面中无法再返回上一个页面，默认显示主页面！"), 1);
    }
}

TEST_F(StartupStoryTest, TheFirstRunPlaysTheStoryThenOpensTheLoginPage) {
    frontend::EntryUIController* controller = StartGame();
    // Cleared before the story starts.
    EXPECT_FALSE(Role().ShowOpenStory);
    EXPECT_FALSE(Shown("PanelRoot"));
    EXPECT_TRUE(controller->m_GameUiList.empty());
    // The language view lasts one frame.
    EXPECT_TRUE(D().IsShown(std::string(kStory) + "/ChooseLang"));
    EXPECT_FALSE(D().IsShown(std::string(kStory) + "/Story"));
    Step();
    EXPECT_FALSE(D().IsShown(std::string(kStory) + "/ChooseLang"));
    EXPECT_EQ(Story()->langList->value, "简体中文");
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(Count(PageLine(0)), 1);

    // Every 2 s of scaled time the next page; at scale 0 it holds.
    Step(7);
    EXPECT_EQ(ShownPage(), 0);
    engine::Time::SetTimeScale(0.0f);
    Step(20);
    EXPECT_EQ(ShownPage(), 0);
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(Count(PageLine(1)), 1);

    // Skip advances one page and counts its 1-based number.
    Step(3);
    ASSERT_TRUE(D().Click(std::string(kStory) + "/Story/BtnSkip"));
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Count("analytics: tutorial 开场剧情跳过2"), 1);
    // The skipped page's time does not carry over.
    Step(7);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(Shown("PanelRoot"));
    ASSERT_TRUE(D().Click(std::string(kStory) + "/Story/BtnSkip"));
    EXPECT_EQ(Count("analytics: tutorial 开场剧情跳过3"), 1);

    // The end: the dialog stays, hidden; the pages show with the login page; the tutorial is armed.
    EXPECT_EQ(Count(kStoryOver), 1);
    ASSERT_NE(Story(), nullptr);
    EXPECT_FALSE(Story()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown("PanelRoot"));
    EXPECT_TRUE(Shown("PanelRoot/PanelLogin"));
    EXPECT_EQ(controller->m_GameUiList, std::vector<GameUIType>{GameUIType::Login});
    EXPECT_EQ(GameHelper::OpenUIType, GameUIType::Login);
    const auto& key = D().Facade().PlayerArchive->CurrentTutorialKey();
    EXPECT_EQ(key.ID, "900001");
    EXPECT_EQ(key.Step, 0);
    EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 0) << D().GetLog().Dump();

    // The next start of the menu skips the story.
    BackFromBattle(GameUIType::Login);
    EXPECT_EQ(Count(PageLine(0)), 0);
    EXPECT_TRUE(Shown("PanelRoot/PanelLogin"));
}

TEST_F(StartupStoryTest, UntimedTheStoryEndsAfterTheLastPage) {
    StartGame();
    Step(1 + 3 * 8);
    EXPECT_EQ(Count(PageLine(2)), 1);
    EXPECT_EQ(Count(kStoryOver), 1);
    EXPECT_TRUE(Shown("PanelRoot/PanelLogin"));
}

TEST_F(StartupStoryTest, WithNoPagesTheStoryEndsAfterTheLanguageFrame) {
    StartGame();
    ASSERT_NE(Story(), nullptr);
    Story()->goStoryItems.clear();
    Step();
    EXPECT_EQ(Count(kStoryOver), 1);
    EXPECT_EQ(Count(PageLine(0)), 0);
    EXPECT_TRUE(Shown("PanelRoot/PanelLogin"));
}

TEST_F(StartupStoryTest, WithoutACameraForItsLayerTheStoryGoesUnderTheDialogRoot) {
    MakeMenu(false);
    D().Facade().LoadGameArchive();
    EXPECT_EQ(Count("PanelOpenStory: no camera draws the page's layer; the story goes under goPanelDialogRoot"), 1);
    const std::string story = PathOf("DialogRoot/UI_Prefab_Panel_OpenStory");
    EXPECT_TRUE(D().IsShown(story + "/ChooseLang"));
    Step();
    EXPECT_TRUE(D().IsShown(story + "/Story/Page0"));
}

}  // namespace
