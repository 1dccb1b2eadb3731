#include "src/rewards/PanelDaily.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDaily, "rewards.PanelDaily") { t.Field("goDialogPanel", &PanelDaily::goDialogPanel); }

engine::GameObject* PanelDaily::PageRoot() const { return goDialogPanel.Get(); }

}  // namespace rewards
