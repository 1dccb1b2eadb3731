#include "src/rewards/PanelVip.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelVip, "rewards.PanelVip") {}

engine::GameObject* PanelVip::PageRoot() const { return Controller() ? Controller()->goPanelVip.Get() : nullptr; }

}  // namespace rewards
