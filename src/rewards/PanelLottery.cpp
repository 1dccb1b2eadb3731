#include "src/rewards/PanelLottery.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelLottery, "rewards.PanelLottery") {}

engine::GameObject* PanelLottery::PageRoot() const {
    return Controller() ? Controller()->goPanelLottery.Get() : nullptr;
}

}  // namespace rewards
