// From the menu into a battle and back: the map, the selection, the start, the story dialogue,
// the chapter scene, leaving the battle, and the menu opening again with the energy spent and
// the pass and stars on the map.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "src/archive/DailogueDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

class BattleRoadTest : public menutest::RoadFixture {};

TEST_F(BattleRoadTest, FromTheMapIntoTheChapterAndBackToTheMap) {
    OpenMenu();
    ASSERT_TRUE(Shown("PanelRoot/PanelMain"));
    const int energy = Archive().Energy();
    Role().TotalData().TeamPower = 10000;

    controller_->ShowNextPanel(GameUIType::LevelSelect);
    ASSERT_TRUE(Shown("PanelRoot/PanelLevelSelect/MapPanel"));
    EXPECT_EQ(GameHelper::Instance().GetCurrentLevelData()->ID, "81101");
    EXPECT_TRUE(Shown(Btn(1, 1) + "/ActiveEffect"));
    EXPECT_TRUE(Shown(Btn(1, 2) + "/Lock"));

    // The remembered level is selected already: the tap opens the pre-battle page.
    ASSERT_TRUE(D().Click(PathOf(Btn(1, 1))));
    ASSERT_TRUE(Shown("PanelRoot/PanelPreBattle"));
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelPreBattle/BtnStart")));
    EXPECT_EQ(Archive().Energy(), energy - 6);
    ASSERT_TRUE(Shown("PanelRoot/PanelDailogue/Box1"));
    EXPECT_TRUE(Archive().GetDailogueDataArchive("81101", core::OnMiss::Log)->IsDone);

    // Lines 1, 3 and 5 in the two boxes by turns; the last "next" starts the level.
    for (const char* box : {"Box1", "Box2", "Box1"}) {
        ASSERT_TRUE(Shown(std::string("PanelRoot/PanelDailogue/") + box)) << box;
        Step();  // a box shown for the first time binds its button when it starts
        ASSERT_TRUE(D().Click(PathOf(std::string("PanelRoot/PanelDailogue/") + box + "/BtnNext")));
    }
    EXPECT_EQ(GameHelper::OpenUIType, GameUIType::InBattle);
    EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
    ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Chapter1"; }, 10));
    EXPECT_EQ(Count("保存备用存档+"), 1);
    Step(3);

    battle_ui::BattleUIController* battle = battle_ui::BattleUIController::CurBattleUIController();
    ASSERT_NE(battle, nullptr);
    Archive().RecordLevelPass(3);  // the win panel's part, which stands in another issue
    battle->BattleExit(battle_ui::LevelState::Pass);
    ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Scene_Entry"; }, 10));
    Step(3);

    // The battle chose the main page after level 1 of difficulty 1.
    engine::GameObject* root = D().Find(menutest::kSceneRoot);
    ASSERT_NE(root, nullptr);
    controller_ = root->GetComponent<frontend::EntryUIController>();
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
    EXPECT_EQ(Archive().Energy(), energy - 6);

    controller_->ShowNextPanel(GameUIType::LevelSelect);
    EXPECT_TRUE(Level("81101").Pass);
    for (const char* star : {"/Stars/Star1On", "/Stars/Star2On", "/Stars/Star3On"})
        EXPECT_TRUE(Shown(Btn(1, 1) + star)) << star;
    EXPECT_FALSE(Shown(Btn(1, 2) + "/Lock"));
    EXPECT_TRUE(UI(Btn(1, 2))->GetComponent<engine::ui::Widget>()->clickAreaEnabled);
    EXPECT_TRUE(Shown(Btn(1, 2) + "/ActiveEffect"));  // the next level is the selected one now
}

}  // namespace
