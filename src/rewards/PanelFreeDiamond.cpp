#include "src/rewards/PanelFreeDiamond.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelFreeDiamond, "rewards.PanelFreeDiamond") {
    t.Field("goDialogPanel", &PanelFreeDiamond::goDialogPanel);
}

engine::GameObject* PanelFreeDiamond::PageRoot() const { return goDialogPanel.Get(); }

}  // namespace rewards
