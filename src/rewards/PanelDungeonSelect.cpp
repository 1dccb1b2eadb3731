#include "src/rewards/PanelDungeonSelect.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDungeonSelect, "rewards.PanelDungeonSelect") {}

engine::GameObject* PanelDungeonSelect::PageRoot() const {
    return Controller() ? Controller()->goPanelDungeonSelect.Get() : nullptr;
}

}  // namespace rewards
