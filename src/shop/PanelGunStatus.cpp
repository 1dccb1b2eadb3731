#include "src/shop/PanelGunStatus.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelGunStatus, "shop.PanelGunStatus") {
    t.Field("goDialogPanel", &PanelGunStatus::goDialogPanel);
}

engine::GameObject* PanelGunStatus::PageRoot() const { return goDialogPanel.Get(); }

}  // namespace shop
