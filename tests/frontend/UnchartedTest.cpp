// The uncharted entry: the runs left with and without a VIP extra, the start button, a start
// counting one run, and the daily reset.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/VipData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelUncharted.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

constexpr const char* kDialog = "PanelRoot/DialogUncharted";

// Page fetches the panel at each call because OpenMenu may build a new one between cases.
// SetVipExtra edits the VIP row in use, so it comes after OpenMenu.
class UnchartedTest : public menutest::RoadFixture {
protected:
    frontend::PanelUncharted& Page() { return *controller_->panelUncharted.Get(); }
    void SetVipExtra(int extra) {
        const auto row = D().Facade().GetRoleVipData();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(row, nullptr);
        row->UnchartedCount = extra;
    }
};

// Runs left are 3 plus the VIP extra minus those used: 3 + 2 - 1 = 4. The result is not clamped,
// so 5 used runs show "-2", and the start button needs more than 0.
TEST_F(UnchartedTest, RunsLeftAndTheStartButton) {
    struct Case {
        const char* name;
        int extra;
        int used;
        int left;
    };
    for (const Case& c : {Case{"three a day", 0, 0, 3}, Case{"with a VIP extra", 2, 1, 4}, Case{"all used", 0, 3, 0},
                          Case{"below 0", 0, 5, -2}}) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        SetVipExtra(c.extra);
        Role().UnchartedTimes = c.used;
        // The extra and the used count are set first, because the label and the button are worked
        // out when the page is shown.
        Page().EnterShow();
        EXPECT_TRUE(D().Facade().LevelTypeIsUncharted());
        EXPECT_TRUE(Shown(kDialog));
        EXPECT_EQ(D().LabelText(PathOf(std::string(kDialog) + "/Left")), std::to_string(c.left));
        EXPECT_EQ(Shown(std::string(kDialog) + "/BtnStart"), c.left > 0);
    }
}

// The run is counted at the click, before the level has loaded. The backup save is checked a frame
// later, and the scene is waited for with a limit.
TEST_F(UnchartedTest, AStartCountsOneRunAndLoadsTheLevel) {
    OpenMenu();
    const int energy = Archive().Energy();
    Page().EnterShow();
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/BtnStart")));
    EXPECT_EQ(Role().UnchartedTimes, 1);
    EXPECT_EQ(Count("开启秘境 84201/Level_84201"), 1);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
    EXPECT_EQ(Archive().Energy(), energy);                    // no energy spent
    EXPECT_NE(GameHelper::OpenUIType, GameUIType::InBattle);  // kept as it was
    Step();
    EXPECT_EQ(Count("保存备用存档+"), 1);
    // Its chapter scene opens.
    EXPECT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Chapter_Uncharted"; }, 10));
}

TEST_F(UnchartedTest, TheDailyResetGivesTheRunsBack) {
    OpenMenu();
    SetVipExtra(0);
    Role().UnchartedTimes = 3;
    // Clears the used runs and copies CachedNetTime into UnchartedDate, so the day of the reset is
    // recorded with it.
    D().Facade().Callback1007();  // the cached network date moved to a new day
    EXPECT_EQ(Role().UnchartedTimes, 0);
    EXPECT_EQ(Role().UnchartedDate, Role().CachedNetTime);
    // The page is shown only after the reset, so its label is worked out from 0 used runs: 3 + 0 -
    // 0 = 3.
    Page().EnterShow();
    EXPECT_EQ(D().LabelText(PathOf(std::string(kDialog) + "/Left")), "3");
}

}  // namespace
