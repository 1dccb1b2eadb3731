#include "src/shop/PanelGunStatus.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/archive/WeaponDataArchive.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelGunStatus, "shop.PanelGunStatus") {
    t.Field("goDialogPanel", &PanelGunStatus::goDialogPanel);
}

engine::GameObject* PanelGunStatus::PageRoot() const { return goDialogPanel.Get(); }

void PanelGunStatus::ShowWeaponEnhance(const archive::WeaponDataArchive* weapon) {
    engine::Log::Info("武器强化 " + (weapon ? weapon->WeaponID : std::string()));
}

}  // namespace shop
