#include "src/shop/SellWeaponDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(SellWeaponDialog, "shop.SellWeaponDialog") {}

void SellWeaponDialog::EnterShow() { GetGameObject()->SetActive(true); }

}  // namespace shop
