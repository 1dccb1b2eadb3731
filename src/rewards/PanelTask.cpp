#include "src/rewards/PanelTask.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/data/TaskData.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelTask, "rewards.PanelTask") {}

engine::GameObject* PanelTask::PageRoot() const { return Controller() ? Controller()->goPanelTask.Get() : nullptr; }

void PanelTask::ResetExpiredTasks() {
    core::GameHelper& gh = core::GameHelper::Instance();
    archive::PlayerArchive* archive = gh.PlayerArchive.get();
    if (archive == nullptr) return;
    const std::string today = archive->RoleData() ? archive->RoleData()->CachedNetTime
                                                  : std::string(core::GameTime::kDefaultCachedNetTime);
    for (const auto& [id, task] : archive->TaskDatas()) {
        const auto row = gh.GetTaskDataById(task->ID);
        if (row != nullptr && task->MoreDays(today, row->ExpireDay)) task->Init(today);
    }
}

void PanelTask::RebuildTaskList() {
    taskList.clear();
    const archive::PlayerArchive* archive = core::GameHelper::Instance().PlayerArchive.get();
    if (archive == nullptr) return;
    for (const auto& [id, task] : archive->TaskDatas()) taskList.push_back(task);
}

bool PanelTask::HasNewTask() {
    ResetExpiredTasks();
    RebuildTaskList();
    for (const auto& task : taskList)
        if (task->IsCompeleted && !task->IsDraw) return true;
    return false;
}

}  // namespace rewards
