#include "src/rewards/PanelRedeem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelRedeem, "rewards.PanelRedeem") { t.Field("goDialogPanel", &PanelRedeem::goDialogPanel); }

engine::GameObject* PanelRedeem::PageRoot() const { return goDialogPanel.Get(); }

}  // namespace rewards
