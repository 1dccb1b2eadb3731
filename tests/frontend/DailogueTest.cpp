// The story dialogue page: lines with gaps, boxes taking turns, the analytics text of the
// early levels, and the level starting at once when there is nothing to show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DailogueData.h"
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelDailogue.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

// Feeds the story page a made-up dialogue row and a chosen number of boxes, then clicks through it
// and checks which box, portrait and line index show until the level starts. OpenMenu comes first
// because the helpers need its controller and page. The level, the row and the boxes must be set
// before ShowNextPanel opens the page, since what it shows depends on them. The table tests reopen
// the menu for each case and put the static OpenUIType back to Login in between.
constexpr const char* kRoot = "PanelRoot/PanelDailogue";

class DailogueTest : public menutest::RoadFixture {
protected:
    frontend::PanelDailogue& Page() { return *controller_->panelDailogue.Get(); }
    // The dialogue row of 81102 with texts at the given lines (1..6), speakers 1 and 2 in turn.
    void SetRow(const std::vector<int>& shown) {
        auto row = std::make_shared<data::DailogueData>();
        row->ID = "81102";
        std::string* speakers[] = {&row->SpeakerID1, &row->SpeakerID2, &row->SpeakerID3,
                                   &row->SpeakerID4, &row->SpeakerID5, &row->SpeakerID6};
        std::string* texts[] = {&row->mContent1, &row->mContent2, &row->mContent3,
                                &row->mContent4, &row->mContent5, &row->mContent6};
        for (int n : shown) {
            *speakers[n - 1] = n % 2 ? "2" : "1";
            *texts[n - 1] = "STORY_81101_" + std::to_string((n - 1) % 3 + 1);
        }
        D().Facade().StoryDialogDic.Set("81102", row);
    }
    // The id must exist in the level data, because the result of the lookup is dereferenced
    // unchecked.
    void Select(const char* id) { D().Facade().SelectNormalLevel(*D().Facade().GetLevelDataById(id)); }
    // The box index shown, -1 for none.
    int ShownBox() {
        // Should several boxes be active, the highest index is returned.
        int shown = -1;
        for (std::size_t i = 0; i < Page().goDailogues.size(); ++i)
            if (Page().goDailogues[i]->ActiveInHierarchy()) shown = static_cast<int>(i);
        return shown;
    }
    // Adds boxes until the page has `count` (copies of the first).
    void Boxes(std::size_t count) {
        auto& boxes = Page().goDailogues;
        if (count == 0) {
            boxes.clear();
            return;
        }
        while (boxes.size() > count) boxes.pop_back();
        // Needs at least one box to copy from. The number in the name keeps the copies apart, so
        // that a click by path reaches the right one: with two boxes present, the next is
        // "Box3Copy".
        while (boxes.size() < count) {
            engine::GameObject* copy = engine::Instantiate(*boxes[0].Get(), boxes[0]->GetParent());
            copy->SetName("Box" + std::to_string(boxes.size() + 1) + "Copy");
            boxes.emplace_back(copy);
        }
    }
};

TEST_F(DailogueTest, LinesWithGapsAndBoxesTakingTurns) {
    struct Case {
        const char* name;
        std::vector<int> lines;
        std::size_t boxes;
        std::vector<int> shownBoxes;
    };
    const std::vector<Case> cases = {
        {"lines 1, 3 and 5 in one box", {1, 3, 5}, 1, {0, 0, 0}},
        {"two lines in two boxes", {1, 2}, 2, {0, 1}},
        {"four lines cycle three boxes", {1, 2, 4, 6}, 3, {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        Select("81102");
        SetRow(c.lines);
        Boxes(c.boxes);
        Step();
        controller_->ShowNextPanel(GameUIType::Dailogue);
        ASSERT_EQ(Page().lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.shownBoxes.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(ShownBox(), c.shownBoxes[i]);
            EXPECT_EQ(Page().LineIndex, static_cast<int>(i));
            engine::GameObject* box = Page().goDailogues[static_cast<std::size_t>(c.shownBoxes[i])].Get();
            EXPECT_EQ(D().SpriteName(box->GetPath() + "/Portrait"), c.lines[i] % 2 ? "2" : "1");
            // Checked before each click, so a level that starts too early fails here.
            EXPECT_FALSE(Shown("PanelRoot/PanelLoading"));
            Step();  // a box shown for the first time binds its button when it starts
            ASSERT_TRUE(D().Click(box->GetPath() + "/BtnNext"));
        }
        EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));  // the last "next" starts the level
        EXPECT_EQ(GameHelper::OpenUIType, GameUIType::InBattle);
        // The value outlives the reopened menu. Without the reset, the next case could pass its
        // InBattle check on the leftover value.
        GameHelper::OpenUIType = GameUIType::Login;
    }
}

TEST_F(DailogueTest, TheAnalyticsTextOfLevel2OnDifficulty1AfterLine1) {
    OpenMenu();
    Select("81102");
    SetRow({1, 2});
    controller_->ShowNextPanel(GameUIType::Dailogue);
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kRoot) + "/Box1/BtnNext")));
    // The difficulty wording is read from the level data, so the test fixes only the level and
    // line part of the message.
    const std::string hard = D().Facade().GetLevelDataById("81102")->GetHardText();
    EXPECT_TRUE(Logged("tutorial " + hard + "关卡2剧情1"));
    // Only the first "next" was clicked, so nothing may be logged yet for the second line.
    EXPECT_FALSE(Logged("剧情2"));
}

TEST_F(DailogueTest, NothingToShowStartsTheLevelAtOnce) {
    struct Case {
        const char* name;
        bool noRow;
        std::vector<int> lines;
        std::size_t boxes;
        const char* logged;
    };
    // The first case selects 81103, for which this test never sets a row. The third has lines but
    // nowhere to show them, and so expects a different message.
    const std::vector<Case> cases = {
        {"no row", true, {}, 2, "剧情对话无内容，直接开始关卡！81103"},
        {"six empty lines", false, {}, 2, "剧情对话无内容，直接开始关卡！81102"},
        {"no boxes", false, {1, 2}, 0, "没有可用于显示的对话框！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        Select(c.noRow ? "81103" : "81102");
        if (!c.noRow) SetRow(c.lines);
        Boxes(c.boxes);
        controller_->ShowNextPanel(GameUIType::Dailogue);
        EXPECT_EQ(Count(c.logged), 1);
        // No frame runs after ShowNextPanel, so the level must already have been started inside
        // that call.
        EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
        EXPECT_EQ(GameHelper::OpenUIType, GameUIType::InBattle);
        GameHelper::OpenUIType = GameUIType::Login;
    }
}

}  // namespace
