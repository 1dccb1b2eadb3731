#include "src/shop/HeroWeaponDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(HeroWeaponDialog, "shop.HeroWeaponDialog") {}

void HeroWeaponDialog::EnterShow() { GetGameObject()->SetActive(true); }

}  // namespace shop
