// The chapter map: the unlock rule through the refresh, stars, frames, the sweep button, the
// power colour, the test switch that unlocks the map, taps (the dungeon button's too), difficulty
// switches and scrolling.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility.h"
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/LevelBtn.h"
#include "src/frontend/PanelLevelSelect.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

// Tests write level and role records straight into the archive and then show the map, whose
// refresh turns them into locks, condition lines and stars. In the ids, the second digit is the
// difficulty, the third the page, and the last two a number that runs on across the pages: page 2,
// button 5 at difficulty 1 is 81215.
class LevelSelectTest : public menutest::RoadFixture {
public:  // the case tables' set-ups use them
    frontend::PanelLevelSelect& Map() { return *controller_->panelLevelSelect.Get(); }
    frontend::LevelBtn& Button(int page, int n) { return *UI(Btn(page, n))->GetComponent<frontend::LevelBtn>(); }
    // A locked button is told by its switched-off click area as well as by its lock icon.
    bool Clickable(int page, int n) { return UI(Btn(page, n))->GetComponent<engine::ui::Widget>()->clickAreaEnabled; }
    // The texts of the condition lines shown, with a '*' before those with the star icon.
    std::vector<std::string> Lines(int page, int n) {
        std::vector<std::string> texts;
        // With the condition block hidden the result is empty, even if its items still hold the
        // texts of an earlier refresh.
        if (!Shown(Btn(page, n) + "/UnlockCond")) return texts;
        for (auto& handle : Button(page, n).m_LevelUnlockDscItemList) {
            frontend::LevelUnlockDscItem* line = handle.Get();
            // Items that are missing or switched off are skipped, so only what the player can read
            // is returned.
            if (line == nullptr || !line->GetGameObject()->ActiveInHierarchy()) continue;
            const bool star = line->starSprite.Get()->GetGameObject()->ActiveSelf();
            texts.push_back((star ? "*" : "") + line->dscLabel.Get()->text);
        }
        return texts;
    }
    // Writes the record only. The star total stays as it was until RefreshStarTotals is called,
    // and the buttons until the map refreshes.
    void Pass(const std::string& id, int stars = 1) {
        Level(id).UnLock = true;
        Level(id).Pass = true;
        Level(id).MaxStar = stars;
    }
    // Pushing the page already on top does nothing, so a second call with the map open would not
    // refresh it. Tests that need a new showing call OpenMenu first.
    void ShowMap() {
        controller_->ShowNextPanel(GameUIType::LevelSelect);
        Step();
    }
    // Static, so that the lambdas in the case tables can call it without a fixture. Expected texts
    // come from the localization table and follow its wording.
    static std::string Text(const char* key) { return core::LocalizationUtility::GetValue4(key); }
};

// The arrange step runs after the menu is opened and before the map is shown. The lines are a
// function, so the expected texts are looked up at the comparison and not while the table is
// built.
struct UnlockCase {
    const char* name;
    std::function<void(LevelSelectTest&)> arrange;
    int hard;
    int page;
    int button;
    bool unlocked;
    std::function<std::vector<std::string>()> lines;
    const char* logged;  // a line the refresh writes, or ""
};

TEST_F(LevelSelectTest, TheUnlockRuleThroughTheMapRefresh) {
    const auto none = [] { return std::vector<std::string>{}; };
    // Passes 81101 to 81110 and 81211 to 81214 with one star each. That opens the way to 81215 but
    // gives only 14 stars of the 30 it asks for, so the star condition alone keeps it locked.
    const auto throughChapter1 = [](LevelSelectTest& t) {
        for (int i = 1; i <= 10; ++i) t.Pass("811" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        t.Pass("81211");
        t.Pass("81212");
        t.Pass("81213");
        t.Pass("81214");
    };
    const std::vector<UnlockCase> cases = {
        {"level 1 without conditions", [](LevelSelectTest&) {}, 1, 1, 1, true, none, ""},
        {"kind 1 needs 30 stars", throughChapter1, 1, 2, 5, false,
         [] { return std::vector<std::string>{"*" + core::Utility::Text::Format(Text("TIP_UNLOCK_MSG1"), 30)}; }, ""},
        {"kind 2 needs role level 8",
         [](LevelSelectTest& t) {
             // The whole first page is passed, which settles the previous level 81110 and leaves
             // the role level as the one open condition. Level 7 is one short of the 8 required,
             // and the next row repeats the set-up at exactly 8.
             for (int i = 1; i <= 9; ++i) t.Pass("8110" + std::to_string(i));
             t.Pass("81110");
             t.Role().RoleLevel = 7;
         },
         1, 2, 1, false,
         [] { return std::vector<std::string>{core::Utility::Text::Format(Text("TIP_UNLOCK_MSG2"), 8)}; }, ""},
        {"kind 2 holds at level 8",
         [](LevelSelectTest& t) {
             for (int i = 1; i <= 9; ++i) t.Pass("8110" + std::to_string(i));
             t.Pass("81110");
             t.Role().RoleLevel = 8;
         },
         1, 2, 1, true, none, ""},
        {"kind 3 needs level 81105 unlocked", [](LevelSelectTest& t) { t.Pass("82101"); }, 2, 1, 2, false,
         [] {
             // The 5 is the level's number within its difficulty, from 81105.
             return std::vector<std::string>{
                 core::Utility::Text::Format(Text("TIP_UNLOCK_MSG3"), Text("TIP_HARD1"), 5)};
         },
         ""},
        {"kind 3 holds once 81105 is unlocked",
         [](LevelSelectTest& t) {
             t.Pass("82101");
             // Unlocking 81105 is enough for this kind; it is deliberately not passed here. Kind 4
             // in the next row asks for a pass.
             t.Level("81105").UnLock = true;
         },
         2, 1, 2, true, none, ""},
        {"kind 4 needs level 81215 passed", [](LevelSelectTest&) {}, 2, 1, 1, false,
         [] {
             // The 15 comes from 81215, since numbering runs on from page 1 to page 2.
             return std::vector<std::string>{
                 core::Utility::Text::Format(Text("TIP_UNLOCK_MSG4"), Text("TIP_HARD1"), 15)};
         },
         ""},
        {"no previous archive keeps the stored lock",
         [](LevelSelectTest& t) {
             // 81110's own button would make its record again before 81211 is refreshed.
             t.Archive().LevelDatas().Remove("81110");
             t.Button(1, 10).levelIDNormal = "81999";
         },
         1, 2, 1, false,
         [] { return std::vector<std::string>{core::Utility::Text::Format(Text("TIP_UNLOCK_MSG2"), 8)}; },
         "未检索到前一关存档信息!81110"},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new menu for each row, so that records changed by one row do not unlock levels in the
        // next and ShowMap really pushes the page.
        OpenMenu();
        c.arrange(*this);
        // Chosen before the map is shown, because the page takes its difficulty from the role when
        // it opens.
        Role().LevelHardNormal = c.hard;
        ShowMap();
        EXPECT_EQ(Map().m_LevelHardId, c.hard);
        EXPECT_EQ(Shown(Btn(c.page, c.button) + "/Lock"), !c.unlocked);
        EXPECT_EQ(Clickable(c.page, c.button), c.unlocked);
        EXPECT_EQ(Lines(c.page, c.button), c.lines());
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

TEST_F(LevelSelectTest, AStarLockedLevelUnlocksAtTheNextRefreshOnceTheStarsAreGot) {
    OpenMenu();
    // Nine levels with 3 stars and one with 1 make 28, two short of the 30 that 81215 needs.
    for (int i = 1; i <= 9; ++i) Pass("8110" + std::to_string(i), 3);
    Pass("81110", 1);
    // Passed without stars: the level before 81215 is done, yet the total does not grow.
    for (const char* id : {"81211", "81212", "81213", "81214"}) Pass(id, 0);
    Archive().RefreshStarTotals();
    ASSERT_EQ(Archive().GotStar(), 28);
    ShowMap();
    EXPECT_TRUE(Shown(Btn(2, 5) + "/Lock"));
    Level("81214").MaxStar = 2;  // 32 stars once recounted
    // The recount has to come before the button refresh, which judges the star condition by the
    // total. The refresh is called directly because the map is already open.
    Archive().RefreshStarTotals();
    Map().RefreshLevelButtons();
    EXPECT_FALSE(Shown(Btn(2, 5) + "/Lock"));
    // The unlock is written to the record as well, not just shown on the button.
    EXPECT_TRUE(Level("81215").UnLock);
    EXPECT_TRUE(Lines(2, 5).empty());
}

TEST_F(LevelSelectTest, StarsFramesSweepAndPower) {
    OpenMenu();
    frontend::LevelBtn& button = Button(1, 1);
    struct StarCase {
        int stars;
        std::vector<bool> lit;
    };
    for (const StarCase& c : {StarCase{0, {false, false, false}}, StarCase{1, {true, false, false}},
                              StarCase{2, {true, true, false}}, StarCase{3, {true, true, true}}}) {
        SCOPED_TRACE(c.stars);
        button.SetStar(c.stars);
        for (int i = 1; i <= 3; ++i) {
            // Each star is a pair of objects, of which exactly one is active. Stars count from 1
            // and the vector from 0, hence the shift.
            EXPECT_EQ(UI(Btn(1, 1) + "/Stars/Star" + std::to_string(i) + "On")->ActiveSelf(), c.lit[i - 1]);
            EXPECT_EQ(UI(Btn(1, 1) + "/Stars/Star" + std::to_string(i) + "Off")->ActiveSelf(), !c.lit[i - 1]);
        }
    }
    // Relies on the loop having ended with 3 stars: an ignored value leaves the third star lit.
    button.SetStar(5);  // out of range: as before
    EXPECT_TRUE(UI(Btn(1, 1) + "/Stars/Star3On")->ActiveSelf());

    // Frames by stage type: 81101 Normal, 81103 Special, 81104 Sinper; 82105 Boss.
    ShowMap();
    EXPECT_EQ(D().SpriteName(PathOf(Btn(1, 1))), "Circle03");
    EXPECT_EQ(D().SpriteName(PathOf(Btn(1, 3))), "Circle06");
    EXPECT_EQ(D().SpriteName(PathOf(Btn(1, 4))), "Circle07");
    // The same buttons stand for other levels after the switch, so button 5 on page 1 now shows
    // 82105.
    D().Click(PathOf("PanelRoot/PanelLevelSelect/Hard2"));
    EXPECT_EQ(D().SpriteName(PathOf(Btn(1, 5))), "Circle04");

    // The sweep button from 3 stars; equal powers in green.
    struct SweepCase {
        int stars;
        bool sweep;
    };
    for (const SweepCase& c : {SweepCase{2, false}, SweepCase{3, true}}) {
        SCOPED_TRACE(c.stars);
        OpenMenu();
        Level("81101").MaxStar = c.stars;
        // Equal to the power the level asks for, which still counts as enough and shows green.
        // 119, one below, turns red further down.
        Role().TotalData().TeamPower = 120;
        ShowMap();
        EXPECT_EQ(Shown("PanelRoot/PanelLevelSelect/BtnRake"), c.sweep);
        EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelLevelSelect/Detail/RolePower")), "[13FF00]120[-]");
    }
    Role().TotalData().TeamPower = 119;
    // Fills the detail box again directly, as the changed power would not show by itself on the
    // open map.
    Map().ShowLevelDetail(Button(1, 1));
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelLevelSelect/Detail/RolePower")), "[FF0000]119[-]");

    // The three star lines: the pass condition, then the level's two star conditions.
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelLevelSelect/Detail/StarDsp1")), "Kill all enemies");
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelLevelSelect/Detail/StarDsp2")), "Head shot 3 enemies");
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelLevelSelect/Detail/StarDsp3")), "Pass within 120 seconds");
}

TEST_F(LevelSelectTest, TheTestSwitchUnlocksTheShownDifficulty) {
    OpenMenu();
    // Set before the map is shown, because the unlocking happens as the page refreshes. It reaches
    // both pages of the difficulty on display, while 82102 on another difficulty keeps its lock.
    core::GlobalSetting::Instance()->IsUnlockLevelMap = true;
    Role().LevelHardNormal = 3;
    ShowMap();
    for (const char* id : {"83101", "83105", "83220"}) EXPECT_TRUE(Level(id).UnLock) << id;
    EXPECT_FALSE(Level("82102").UnLock);
    EXPECT_FALSE(Shown(Btn(2, 5) + "/Lock"));
}

TEST_F(LevelSelectTest, Taps) {
    OpenMenu();
    // With 81101 passed and 81102 unlocked, button 2 can be tapped, while 81103 behind it stays
    // locked.
    Pass("81101");
    Level("81102").UnLock = true;
    ShowMap();
    EXPECT_FALSE(D().Click(PathOf(Btn(1, 3))));  // locked: no click area

    // First tap selects and stores, the second opens the pre-battle page.
    ASSERT_TRUE(D().Click(PathOf(Btn(1, 2))));
    EXPECT_EQ(Role().SelectLevelID1, "81102");
    EXPECT_TRUE(Shown(Btn(1, 2) + "/ActiveEffect"));
    EXPECT_FALSE(Shown(Btn(1, 1) + "/ActiveEffect"));
    EXPECT_TRUE(Shown("PanelRoot/PanelLevelSelect"));
    // The button is already selected, so this tap would open the pre-battle page. The flag holds
    // it back, and the same tap goes through once the flag is cleared.
    Archive().SetIsTutorialHandling(true);
    ASSERT_TRUE(D().Click(PathOf(Btn(1, 2))));
    EXPECT_TRUE(Shown("PanelRoot/PanelLevelSelect"));  // not while a tutorial step is handled
    Archive().SetIsTutorialHandling(false);
    ASSERT_TRUE(D().Click(PathOf(Btn(1, 2))));
    EXPECT_TRUE(Shown("PanelRoot/PanelPreBattle"));

    // The dungeon button answers as the main menu's: the dungeon choice from role level 20.
    struct DungeonCase {
        int roleLevel;
        bool opens;
    };
    // Both sides of the limit: at 19 the map stays and the confirm dialog names level 20, at 20
    // the dungeon page is pushed and no dialog appears.
    for (const DungeonCase& c : {DungeonCase{19, false}, DungeonCase{20, true}}) {
        SCOPED_TRACE(c.roleLevel);
        OpenMenu();
        Role().RoleLevel = c.roleLevel;
        ShowMap();
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/BtnDungeon")));
        EXPECT_EQ(Shown("PanelRoot/PanelDungeonSelect"), c.opens);
        EXPECT_EQ(Shown("PanelRoot/PanelLevelSelect"), !c.opens);
        EXPECT_EQ(controller_->m_GameUiList.back(), c.opens ? GameUIType::DungeonSelect : GameUIType::LevelSelect);
        EXPECT_EQ(Shown("ConfirmDialog"), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(D().LabelText(PathOf("ConfirmDialog/Content")),
                      core::Utility::Text::Format(Text("TIP_UNLOCK_DUNGEON"), 20));
        }
    }
}

TEST_F(LevelSelectTest, ADifficultySwitchClearsItsTipAndScrollsToTheRememberedPage) {
    OpenMenu();
    Role().HardUnlockTip2 = true;
    Role().SelectLevelID2 = "82212";
    // The remembered level has to be unlocked, or the switch would select nothing and leave the
    // map unscrolled, as difficulty 3 shows below.
    Level("82212").UnLock = true;
    ShowMap();
    const engine::ui::Panel* panel = Map().mapPanel.Get();
    EXPECT_TRUE(Shown("PanelRoot/PanelLevelSelect/Hard2/Tip"));
    EXPECT_EQ(panel->clipOffset, Map().MapPanelOffset());

    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/Hard2")));
    EXPECT_FALSE(Role().HardUnlockTip2);
    EXPECT_FALSE(Shown("PanelRoot/PanelLevelSelect/Hard2/Tip"));
    EXPECT_EQ(Role().LevelHardNormal, 2);
    EXPECT_TRUE(Shown(Btn(2, 2) + "/ActiveEffect"));
    // 82212 lies on page 2, one page width of 1600 from the start. The clip offset grows by as
    // much as the panel's position falls, so the content moves while the window stays in place on
    // the screen.
    EXPECT_EQ(panel->clipOffset.x, Map().MapPanelOffset().x + 1600.0f);
    EXPECT_EQ(panel->GetTransform()->GetLocalPosition().x, Map().MapPanelPos().x - 1600.0f);

    // A locked remembered level selects nothing and the map stays where it is.
    Role().SelectLevelID3 = "83212";
    // 83212 is never unlocked, which makes this the refused switch.
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/Hard3")));
    EXPECT_EQ(Role().LevelHardNormal, 2);
    EXPECT_EQ(panel->clipOffset.x, Map().MapPanelOffset().x + 1600.0f);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Shown(Btn(2, n) + "/ActiveEffect")) << n;

    // Back to the first page with difficulty 1.
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/Hard1")));
    EXPECT_EQ(panel->clipOffset, Map().MapPanelOffset());
}

// Dragged far either way, the map stops at its ends: level cells stay in its window.
TEST_F(LevelSelectTest, ADragFarPastEitherEndStopsAtTheMapsEdge) {
    OpenMenu();
    ShowMap();
    const engine::ui::Panel* panel = Map().mapPanel.Get();
    // Counts the level buttons whose bounds overlap the panel's clip window. Buttons without a
    // widget are skipped, and hidden parts of the map do not count as seen.
    auto cellsInView = [&] {
        int n = 0;
        for (const frontend::LevelBtn* b : panel->GetGameObject()->GetComponentsInChildren<frontend::LevelBtn>())
            if (const auto* w = b->GetComponent<engine::ui::Widget>(); w && panel->ClipRect().Overlaps(w->WorldBounds())) ++n;
        return n;
    };
    ASSERT_GT(cellsInView(), 0);
    // Each distance is many times the 1600 of a page, so only the limit can stop the map. The
    // second drag starts where the first ended, which is why the map finishes on its first page.
    for (const float dx : {-20000.0f, 20000.0f}) {
        SCOPED_TRACE(dx);
        ASSERT_TRUE(D().Drag(PathOf(Btn(1, 1)), {dx, 0}, 4).ok);
        Step();
        EXPECT_GT(cellsInView(), 0);
    }
    EXPECT_EQ(panel->clipOffset, Map().MapPanelOffset());  // back at the first page
}

TEST_F(LevelSelectTest, AButtonWithoutALevelRecordShowsLockedAndLogsOnce) {
    OpenMenu();
    // The id is changed before the map opens, so the very first refresh meets a level that has no
    // data.
    Button(1, 3).levelIDNormal = "81999";
    ShowMap();
    EXPECT_TRUE(Shown(Btn(1, 3) + "/Lock"));
    EXPECT_FALSE(Clickable(1, 3));
    // Exactly one line, so showing the map must not report the same button twice; the other
    // message, checked next, must not appear at all.
    EXPECT_EQ(Count("关卡按钮无关卡数据！81999"), 1);
    EXPECT_FALSE(Logged("未检索到关卡数据！81999"));
}

}  // namespace

namespace {

TEST_F(LevelSelectTest, ANewDayResetsTodaysSweeps) {
    OpenMenu();
    // Two levels with different counts, to show that the reset covers more than one record and
    // does not depend on the count.
    Level("81101").RakeCount = 2;
    Level("81102").RakeCount = 1;
    D().Facade().Callback1007();  // the cached network date moved to a new day
    for (const char* id : {"81101", "81102"}) {
        EXPECT_EQ(Level(id).RakeCount, 0) << id;
        // The reset also stamps each record with the role's cached network time, so the sweeps
        // made from now on belong to the new day.
        EXPECT_EQ(Level(id).RakeTime, Role().CachedNetTime) << id;
    }
}

}  // namespace
