#include "src/rewards/PanelTask.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelTask, "rewards.PanelTask") {}

engine::GameObject* PanelTask::PageRoot() const { return Controller() ? Controller()->goPanelTask.Get() : nullptr; }

}  // namespace rewards
