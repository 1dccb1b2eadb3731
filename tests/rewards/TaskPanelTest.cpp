// The task page: which task each sub-task id shows and in which order, the claims, the
// restart by period, the row states and the main menu's badge.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MonthCardData.h"
#include "src/data/TaskData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/PanelTask.h"
#include "tests/rewards/MenuPageFixture.h"

namespace {

using archive::TaskDataArchive;
using frontend::GameUIType;

// Sets the completed and claimed flags of task records directly and checks what the task page
// makes of them: the task chosen for each sub-task, the order of the rows, their buttons, the
// claims and the badge. TaskPanelTest opens every task in the current period first, so that a
// test's flags are not reset as belonging to an old one. The records are shared with the page, so
// a change made through Set is seen at the next selection or opening. Rows are found in the grid
// by task id.
constexpr const char* kGrid = "PanelRoot/PanelTask/TaskList/Grid";

class TaskPanelTest : public rewardstest::MenuPageFixture {
protected:
    // A task of sub-task "1001" with target 0.
    void WriteTables(testsupport::TableBuilder& tables) override {
        // The new row is a copy of an existing one, so the columns not set here keep usable
        // values.
        nlohmann::json rows = GameTable("Datas/bin_tasks");
        nlohmann::json zero = rows.front();
        zero["ID"] = "1001";
        zero["SubID"] = "1001";
        zero["ExpireDay"] = 1;
        zero["Ar"] = 0;
        rows.push_back(zero);
        tables.Table("Datas/bin_tasks", rows);
    }
    void SetUp() override {
        MenuPageFixture::SetUp();
        page_ = controller_->panelTask.Get();
        ASSERT_NE(page_, nullptr);
        // Every task open and in today's period.
        for (const auto& [id, task] : Archive().TaskDatas()) task->Init(Role().CachedNetTime);
    }
    // Returns the archive's own record, not a copy, so callers can both change it and watch it
    // change.
    std::shared_ptr<TaskDataArchive> Task(const std::string& id) {
        auto task = Archive().GetTaskDataArchive(id);
        EXPECT_NE(task, nullptr) << id;
        return task;
    }
    // Writes the two flags without touching Amount or Time, so a state can be set up without
    // earning it.
    void Set(const std::string& id, bool completed, bool claimed) {
        auto task = Task(id);
        task->IsCompeleted = completed;
        task->IsDraw = claimed;
    }
    // Runs the selection anew and returns the id chosen for the sub-task; an empty string means
    // that none is shown.
    std::string ShownFor(const std::string& subId) {
        page_->SelectShownTasks();
        const auto found = page_->shownTasks.find(subId);
        return found == page_->shownTasks.end() ? std::string() : found->second->ID;
    }
    void Open() {
        // If the task page is already on top, it is only entered again to refresh its rows.
        // Otherwise the controller opens it. Tests that open the page once per case depend on
        // this.
        if (!controller_->m_GameUiList.empty() && controller_->m_GameUiList.back() == GameUIType::Task)
            page_->EnterShow();
        else
            controller_->ShowNextPanel(GameUIType::Task);
        Step();
    }
    std::string Row(const std::string& id) { return std::string(kGrid) + "/" + id; }

    rewards::PanelTask* page_ = nullptr;
};

TEST_F(TaskPanelTest, OneTaskShownPerSubTask) {
    struct Case {
        const char* name;
        bool done1000, claimed1000, done1300, claimed1300;
        const char* shown;
    };
    // Tasks 1000 and 1300 share sub-task 1000. A claimable task wins over an unfinished one, and
    // an unfinished one over a claimed one; with equal states the smaller id is shown. With 1000
    // claimed and 1300 unfinished, the result is 1300.
    const Case cases[] = {
        {"one claimed, one unfinished", true, true, false, false, "1300"},
        {"the claimable first", true, false, false, false, "1000"},
        {"the later one claimable", true, true, true, false, "1300"},
        {"both unfinished: the smaller id", false, false, false, false, "1000"},
        {"both claimed: the smaller id", true, true, true, true, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("1000", c.done1000, c.claimed1000);
        Set("1300", c.done1300, c.claimed1300);
        EXPECT_EQ(ShownFor("1000"), c.shown);
    }
    // The daily gifts only while completed and not yet claimed.
    struct Special {
        bool completed, claimed, shown;
    };
    // Task 92022 is alone in its sub-task here, and no other takes its place: unfinished or
    // claimed, the sub-task has no entry at all.
    for (const Special& s : {Special{false, false, false}, Special{true, false, true}, Special{true, true, false}}) {
        Set("92022", s.completed, s.claimed);
        EXPECT_EQ(ShownFor("1009"), s.shown ? "92022" : "");
    }
}

TEST_F(TaskPanelTest, TheOrderOfTasks) {
    // Each record as (claimed, completed).
    struct Case {
        // Claimed comes before completed here, the reverse of the argument order of Set.
        bool claimedA, completedA, claimedB, completedB;
        int expected;
    };
    // -1 puts A first and 1 puts B first. In the first case A is claimable and B unfinished, so A
    // leads; in the second they change places. A has the smaller id, so equal ranks give -1.
    const Case cases[] = {
        // claimable before unfinished before claimed
        {false, true, false, false, -1}, {false, false, false, true, 1},  {false, false, true, true, -1},
        {true, true, false, false, 1},   {false, true, true, true, -1},   {true, true, false, true, 1},
        // equal ranks go by id
        {false, true, false, true, -1},  {false, false, false, false, -1}, {true, true, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimedA) + std::to_string(c.completedA) + " vs " + std::to_string(c.claimedB) +
                     std::to_string(c.completedB));
        TaskDataArchive a;
        a.ID = "1004";
        a.IsDraw = c.claimedA;
        a.IsCompeleted = c.completedA;
        TaskDataArchive b;
        b.ID = "92022";
        b.IsDraw = c.claimedB;
        b.IsCompeleted = c.completedB;
        EXPECT_EQ(rewards::PanelTask::TaskCustomSortImpl(a, b), c.expected);
        // Swapping the arguments must flip the sign, or a sort using this comparison would have no
        // consistent order.
        EXPECT_EQ(rewards::PanelTask::TaskCustomSortImpl(b, a), -c.expected);
    }
    TaskDataArchive same;
    same.ID = "1006";
    EXPECT_EQ(rewards::PanelTask::TaskCustomSortImpl(same, same), 0);

    // The grid shows the claimable first and the claimed last.
    Set("1004", true, true);
    Set("1011", true, false);
    // The flags are set before the page is opened, because opening fills and orders the rows.
    Open();
    const engine::GameObject* grid = UI(kGrid);
    ASSERT_NE(grid, nullptr);
    // Top to bottom.
    std::vector<std::pair<float, std::string>> rows;
    for (engine::GameObject* child : grid->GetChildren())
        if (child->ActiveSelf()) rows.emplace_back(-child->GetTransform()->GetLocalPosition().y, child->GetName());
    std::sort(rows.begin(), rows.end());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().second, "1011");
    EXPECT_EQ(rows.back().second, "1004");
}

TEST_F(TaskPanelTest, ClaimsByKind) {
    // The expected month card gift comes from the game's own table, so a changed amount there does
    // not break the test.
    const auto& gifts = *Facade().MonthCardData;
    struct Case {
        const char* name;
        const char* id;
        int rakeCardsUsed;  // before the claim, with a rank of one card a day
        const char* item;
        int granted;
    };
    // The sweep card claim grants what is left of the day's allowance: with one card a day, none
    // used gives 1 - 0 = 1, and one used gives 1 - 1 = 0. The claim still succeeds when nothing is
    // left.
    const Case cases[] = {
        {"ordinary", "1006", 0, "63002", 2000},
        {"month card", "92022", 0, "62003", gifts.GiftAmount3},
        {"sweep cards", "92023", 0, "62003", 1},
        {"no sweep card left", "92023", 1, "62003", 0},
    };
    // The special claims depend on these two values: the rank for the daily sweep card and a
    // recharge for the month card.
    Archive().RoleVipData()->Level = 1;
    Archive().RoleMonthCardData()->RechargeCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so the daily counters are set again before each claim.
        Archive().RoleVipData()->TodayRakeCard = c.rakeCardsUsed;
        archive::MonthCardDataArchive& card = *Archive().RoleMonthCardData();
        card.TodayDrawCount = 0;
        const int draws = card.DrawCount;
        const auto row = Facade().GetTaskDataById(c.id);
        ASSERT_NE(row, nullptr);
        const std::string title =
            std::string(c.id) == "92022" ? row->Name() + card.DayString(gifts.DurationDays) : row->Name();
        Set(c.id, true, false);
        Open();
        ASSERT_TRUE(Shown(Row(c.id) + "/BtnDraw"));
        // With just an id the call serves to read the amount held, so the difference afterwards is
        // what the claim granted.
        const int before = Archive().Add2SavePropData(c.item);
        // The log is emptied so that the line found below belongs to this claim; 92023 is claimed
        // in two cases with the same title.
        D().GetLog().Clear();
        ASSERT_TRUE(Click(Row(c.id) + "/BtnDraw"));
        EXPECT_EQ(Archive().Add2SavePropData(c.item) - before, c.granted);
        EXPECT_TRUE(Task(c.id)->IsDraw);
        EXPECT_TRUE(D().GetLog().Contains(engine::LogLevel::Info, "统计:任务 " + title)) << D().GetLog().Dump();
        EXPECT_EQ(ConfirmText(), core::LocalizationUtility::GetValue4("TIP_REWARD1"));
        if (std::string(c.id) == "92022") {
            EXPECT_EQ(card.DrawCount, draws + 1);
            EXPECT_EQ(card.TodayDrawCount, 1);
        }
        if (std::string(c.id) == "92023") {
            // Both cases end at 1: 0 + 1 after a granted card, 1 + 0 when none was left.
            EXPECT_EQ(Archive().RoleVipData()->TodayRakeCard, 1);
        }
        // Claimed specials leave the list; a second press grants nothing.
        EXPECT_EQ(Shown(Row(c.id)), std::string(c.id) == "1006");
        const int after = Archive().Add2SavePropData(c.item);
        // The handler is called directly because the button is no longer shown after the claim.
        // The record's claimed flag has to stop the second grant.
        page_->OnDrawTask(UI(Row(c.id)));
        EXPECT_EQ(Archive().Add2SavePropData(c.item), after);
    }
}

TEST_F(TaskPanelTest, ProgressRestartsByPeriodAndATargetOfZeroCompletesAtOnce) {
    const auto daily = Task("1006");
    daily->Amount = 2;
    daily->IsDraw = true;
    // Yesterday's date in the same text form as Time puts the daily task in a past period.
    daily->Time = Facade().RoleCachedNetTime().AddDays(-1).ToDateText();
    Archive().UpdateTaskInfo1("1006", 1);
    // The old progress is dropped before the new is added: the result is 0 + 1 = 1, not 2 + 1 = 3.
    // The claimed flag is cleared and the record takes the current date.
    EXPECT_EQ(daily->Amount, 1);
    EXPECT_FALSE(daily->IsDraw);
    EXPECT_EQ(daily->Time, Role().CachedNetTime);

    const auto zero = Task("1001");
    EXPECT_FALSE(zero->IsCompeleted);
    // A target of 0 is not complete by itself after Init. An update is needed, and one that adds 0
    // is enough.
    Archive().UpdateTaskInfo("1001", 0);
    EXPECT_TRUE(zero->IsCompeleted);
}

TEST_F(TaskPanelTest, RowStatesAndTheCloudSaveGoTo) {
    struct Case {
        const char* id;
        bool completed, claimed;
        bool drawBtn, done, undone, goTo;
    };
    // The done mark goes with completion, claimed or not, while the draw button needs an unclaimed
    // task. An unfinished row shows the uncompleted mark, except 1011, which offers a go-to button
    // in its place.
    const Case cases[] = {
        {"1006", true, false, true, true, false, false},
        {"1007", true, true, false, true, false, false},
        {"1008", false, false, false, false, true, false},
        {"1011", false, false, false, false, false, true},
    };
    for (const Case& c : cases) Set(c.id, c.completed, c.claimed);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Shown(Row(c.id) + "/BtnDraw"), c.drawBtn);
        EXPECT_EQ(Shown(Row(c.id) + "/DrawDone"), c.done);
        EXPECT_EQ(Shown(Row(c.id) + "/Uncompleted"), c.undone);
        EXPECT_EQ(Shown(Row(c.id) + "/BtnGoTo"), c.goTo);
    }
    EXPECT_EQ(Text(Row("1006") + "/Name"), Facade().GetTaskDataById("1006")->Name());
    EXPECT_FALSE(Shown(Row("1006") + "/Reward3"));
    // The go-to button of 1011 leads to the option page, which becomes the last entry of the
    // controller's list.
    ASSERT_TRUE(Click(Row("1011") + "/BtnGoTo"));
    EXPECT_EQ(controller_->m_GameUiList.back(), GameUIType::Option);
}

TEST_F(TaskPanelTest, TheBadgeFollowsTheClaimableTasks) {
    engine::GameObject* badge = UI("PanelRoot/PanelMain/BtnTask/New");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(page_->HasNewTask());
    Set("1006", true, false);
    EXPECT_TRUE(page_->HasNewTask());
    // HasNewTask works out its answer at each call, but the badge is an object in the scene and
    // changes when this callback runs.
    Facade().Callback1008();
    EXPECT_TRUE(badge->ActiveSelf());
    // A completed task of a period long over starts again.
    Task("1006")->Time = "2000-01-01";
    // The completed flag alone is not enough: the query also looks at the period and no longer
    // counts the task.
    EXPECT_FALSE(page_->HasNewTask());

    // The query above has restarted the record, so both the flags and the date are set again
    // before the claim.
    Set("1006", true, false);
    Task("1006")->Time = Role().CachedNetTime;
    Open();
    ASSERT_TRUE(Click(Row("1006") + "/BtnDraw"));
    // The claim updates the badge by itself; the test makes no callback here.
    EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
