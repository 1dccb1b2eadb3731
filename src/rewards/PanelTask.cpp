/*
 * Keeps a page of tasks up to date and pays out their rewards. Refresh restarts expired tasks,
 * picks one task per sub-id into shownTasks and refills the grid, whose fill handler looks the
 * records up in that map again. The rows call back into OnDrawTask and OnGoToTask through handles.
 * TaskCustomSortImpl serves twice, for choosing among tasks that share a sub-id and for ordering
 * the finished rows, so a change to it affects both.
 */
#include "src/rewards/PanelTask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ScrollView.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/core/Localize.h"
#include "src/data/MonthCardData.h"
#include "src/data/TaskData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/platform/AdComponent.h"
#include "src/platform/AnalyseUtil.h"
#include "src/rewards/TaskGridItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace rewards {

using archive::TaskDataArchive;
using engine::GameObject;

LS_REGISTER_COMPONENT(PanelTask, "rewards.PanelTask") {
    t.Field("backBtn", &PanelTask::backBtn);
    t.Field("scrollView", &PanelTask::scrollView);
    t.Field("goGrid", &PanelTask::goGrid);
    t.Field("goItemTemplate", &PanelTask::goItemTemplate);
}

namespace {

TaskGridItem* RowOf(GameObject* object) { return object != nullptr ? object->GetComponent<TaskGridItem>() : nullptr; }

}  // namespace

std::string PanelTask::Today() {
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    const auto role = archive != nullptr ? archive->RoleData() : nullptr;
    return role != nullptr ? role->CachedNetTime : std::string(core::GameTime::kDefaultCachedNetTime);
}

void PanelTask::Awake() {
    entryUIController_ = GetComponentInParent<frontend::EntryUIController>();
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.OnTaskChanged.Add(this, &PanelTask::Refresh);
    gh.OnDateChanged.Add(this, &PanelTask::Refresh);

    gridItemList_.SetGrid(goGrid.Get());
    gridItemList_.SetItemTemplate(goItemTemplate.Get());
    engine::Handle<PanelTask> self(this);
    // The grid hands back the sub-task id given to AddItem, so shownTasks must still hold it when
    // the row is filled. The record stored in the row here is what the sort below compares.
    gridItemList_.OnFillItem = [self](GameObject* item, const std::string& subId) {
        PanelTask* panel = self.Get();
        TaskGridItem* row = RowOf(item);
        if (panel == nullptr || row == nullptr) return;
        const auto found = panel->shownTasks.find(subId);
        if (found == panel->shownTasks.end()) return;
        row->archiveData = found->second;
        row->OnGoToBtnClick = [self](GameObject* sender) {
            if (PanelTask* p = self.Get()) p->OnGoToTask(sender);
        };
        row->OnDrawBtnClick = [self](GameObject* sender) {
            if (PanelTask* p = self.Get()) p->OnDrawTask(sender);
        };
        item->SetName(found->second->ID);
    };
    gridItemList_.OnItemRefresh = [](GameObject* item) {
        if (TaskGridItem* row = RowOf(item)) row->Refresh();
    };
    // The comparison answers -1, 0 or 1, while the sort wants a plain "comes before": just -1
    // becomes true, so of two equal rows neither precedes the other.
    gridItemList_.CustomSort = [](engine::Transform* a, engine::Transform* b) {
        return OnGridCustomSort(a->GetGameObject(), b->GetGameObject()) < 0;
    };
}

void PanelTask::Start() { frontend::BindClick(backBtn, this, &PanelTask::OnBtnBackClick); }

void PanelTask::OnDestroy() {
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.OnTaskChanged.Remove(this, &PanelTask::Refresh);
    gh.OnDateChanged.Remove(this, &PanelTask::Refresh);
}

void PanelTask::EnterShow() {
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->ShowBannerAd();
    frontend::EntryUIController* entry = entryUIController_.Get();
    if (GameObject* root = entry != nullptr ? entry->goPanelTask.Get() : nullptr) root->SetActive(true);
    Refresh();
}

void PanelTask::Refresh() {
    if (engine::ui::ScrollView* view = scrollView.Get()) {
        const engine::Vec2 offset = view->ScrollOffset();
        if (offset.x != 0 || offset.y != 0) view->ResetPosition();
    }
    // Resetting comes before choosing, since the choice reads the tasks' flags, and the grid is
    // filled from what was chosen.
    ResetExpiredTasks();
    SelectShownTasks();
    RebuildTaskGrid();
}

void PanelTask::ResetExpiredTasks() {
    core::GameHelper& gh = core::GameHelper::Instance();
    archive::PlayerArchive* archive = gh.PlayerArchive.get();
    if (archive == nullptr) return;
    // One date for the whole pass, from the same source PanelVip uses when it marks its daily
    // tasks.
    const std::string today = Today();
    for (const auto& [id, task] : archive->TaskDatas()) {
        const auto row = gh.GetTaskDataById(task->ID);
        if (row == nullptr) {
            engine::Log::Warning("Task " + task->ID + " has no task row; its period is not restarted");
            continue;
        }
        // The two daily gifts are re-marked by the VIP page, never restarted here.
        if (!row->IsComp1() && task->MoreDays(today, row->ExpireDay)) task->Init(today);
    }
}

void PanelTask::SelectShownTasks() {
    shownTasks.clear();
    core::GameHelper& gh = core::GameHelper::Instance();
    const archive::PlayerArchive* archive = gh.PlayerArchive.get();
    if (archive == nullptr) return;
    for (const auto& [id, row] : gh.TaskDataDic) {
        const auto task = archive->GetTaskDataArchive(row->ID);
        if (task == nullptr) continue;
        // Rows of this kind appear just while claimable; unfinished or already claimed, they are
        // left out altogether.
        if (row->IsComp1() && !(task->IsCompeleted && !task->IsDraw)) continue;
        auto [held, added] = shownTasks.try_emplace(row->SubID, task);
        // Tasks can share a sub-id, and the one that sorts first keeps the place. A held
        // unfinished task gives way to a claimable one (-1) but not to a claimed one (1). In equal
        // states the lower id wins: a held 92022 is not replaced by 92023.
        if (!added && TaskCustomSortImpl(*task, *held->second) <= 0) held->second = task;
    }
}

void PanelTask::RebuildTaskGrid() {
    gridItemList_.BeginFill();
    for (const auto& [subId, task] : shownTasks) gridItemList_.AddItem(subId);
    gridItemList_.EndFill();
}

// Not a pure query: it restarts expired tasks and rewrites shownTasks, but leaves the grid as it
// was. It needs no earlier Refresh.
bool PanelTask::HasNewTask() {
    ResetExpiredTasks();
    SelectShownTasks();
    for (const auto& [subId, task] : shownTasks)
        if (task->IsCompeleted && !task->IsDraw) return true;
    return false;
}

// IsDraw is tested before IsCompeleted, because a claimed task has both flags set. Claimable
// against claimed gives -1, unfinished against claimable gives 1, and equal states fall through to
// the ids.
int PanelTask::TaskCustomSortImpl(const TaskDataArchive& a, const TaskDataArchive& b) {
    int result = 0;
    if (a.IsDraw) {
        if (!b.IsDraw) result = 1;
    } else if (a.IsCompeleted) {
        if (!(b.IsCompeleted && !b.IsDraw)) result = -1;
    } else if (b.IsDraw) {
        result = -1;
    } else if (b.IsCompeleted) {
        result = 1;
    }
    if (result != 0) return result;
    // The ids are digit texts: a plain ordinal comparison orders them.
    const int byId = a.ID.compare(b.ID);
    return byId < 0 ? -1 : (byId > 0 ? 1 : 0);
}

int PanelTask::OnGridCustomSort(GameObject* a, GameObject* b) {
    const TaskGridItem* rowA = RowOf(a);
    const TaskGridItem* rowB = RowOf(b);
    if (rowA == nullptr || rowB == nullptr || !rowA->archiveData || !rowB->archiveData) return 0;
    return TaskCustomSortImpl(*rowA->archiveData, *rowB->archiveData);
}

void PanelTask::OnDrawTask(GameObject* rowObject) {
    const TaskGridItem* item = RowOf(rowObject);
    const auto task = item != nullptr ? item->archiveData : nullptr;
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto row = task != nullptr ? gh.GetTaskDataById(task->ID) : nullptr;
    if (task == nullptr || row == nullptr) return;
    // Checked here as well: a hidden claim button is no guard against a second press.
    if (!task->IsCompeleted || task->IsDraw) {
        engine::Log::Warning("Task " + task->ID + " cannot be claimed");
        return;
    }
    std::string title = row->Name();
    // Set before the goods are handed out, so a second call for this task fails the check above
    // even if it comes while rewards are being added.
    task->IsDraw = true;
    if (row->IsComp2()) {
        // Read once, so that the number booked and the number granted agree: with 3 cards left,
        // both are 3. The booking uses the type PanelVip tests before it marks the daily card task
        // again.
        const int cards = TaskGridItem::SweepCardsLeft();
        VipBonusUtil::Instance().AddBuyCount(BuyType1003::DailyRakeCard, cards);
        gh.AddPropAmount("62003", cards, core::ObtainMethodType2::DailyRewardVip);
    } else if (row->IsComp3()) {
        const auto& card = gh.PlayerArchive != nullptr ? gh.PlayerArchive->RoleMonthCardData() : nullptr;
        const auto& gifts = gh.MonthCardData;
        // The day text is taken before AddMonthCardDraw runs, so the title describes the card as
        // it was before this draw.
        if (card != nullptr && gifts != nullptr) title += card->DayString(gifts->DurationDays);
        gh.AddMonthCardDraw();
        if (gifts != nullptr)
            for (int i = 1; i <= 4; ++i)
                if (gifts->GiftAmount(i) > 0)
                    gh.AddPropAmount(gifts->GiftID(i), gifts->GiftAmount(i),
                                     core::ObtainMethodType2::DailyRewardMonthCard);
    } else {
        // Slots run from 1 to 4, and an empty one is skipped without ending the loop, so gaps are
        // allowed.
        for (int i = 1; i <= 4; ++i)
            if (row->HasReward(i))
                gh.AddPropAmount(row->Reward(i), row->RewardAmount(i), core::ObtainMethodType2::TaskReward);
    }
    platform::AnalyseUtil::CountEventTask(title);
    gh.Callback1008();
    if (frontend::EntryUIController* entry = entryUIController_.Get())
        entry->ShowConfirmDialog(core::Localize("TIP_REWARD1"));
}

void PanelTask::OnGoToTask(GameObject* rowObject) {
    const TaskGridItem* item = RowOf(rowObject);
    const auto row =
        item != nullptr && item->archiveData ? core::GameHelper::Instance().GetTaskDataById(item->archiveData->ID) : nullptr;
    if (row == nullptr || !row->IsComp4()) return;
    if (frontend::EntryUIController* entry = entryUIController_.Get())
        entry->ShowNextPanel(frontend::GameUIType::Option);
}

void PanelTask::OnBtnBackClick(GameObject* /*sender*/) {
    // The counterpart of ShowBannerAd in EnterShow: this way out of the page hides the banner
    // again.
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->HideBannerAd();
    if (frontend::EntryUIController* entry = entryUIController_.Get()) entry->BackPrevPanel();
}

}  // namespace rewards
