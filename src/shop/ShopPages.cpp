/*
 * Passes requests from other menu screens on to the shop's panels, which it finds through the
 * controller's handles, and answers the fragment badge without a controller.
 */
#include "src/shop/ShopPages.h"

#include "engine/GameObject.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/PanelGunStatus.h"
#include "src/shop/PanelShop.h"
#include "src/shop/ShopWeapon.h"
#include "src/shop/WareHouseFragment.h"

namespace shop {

void ShowWeaponEnhance(frontend::EntryUIController* controller, const archive::WeaponDataArchive* weapon) {
    if (PanelGunStatus* gun = controller ? controller->panelGunStatus.Get() : nullptr) gun->ShowWeaponEnhance(weapon);
}

bool SetShopSpecialToggle(frontend::EntryUIController* controller, int shopCategoryBtnIndex) {
    PanelShop* panel = controller ? controller->panelShop.Get() : nullptr;
    if (panel == nullptr) return false;
    panel->SetSpecialToggle(shopCategoryBtnIndex);
    return true;
}

// The type is only stored here. ShopWeapon takes it up in its next EnterShow, so the call has to
// come before the page is shown.
void SetShopWeaponSpecialToggle(frontend::EntryUIController* controller, data::WeaponTypes type) {
    PanelShop* panel = controller ? controller->panelShop.Get() : nullptr;
    if (shop::ShopWeapon* weapons = panel ? panel->ShopWeapon() : nullptr) weapons->SetSpecialToggle(type);
}

bool IsFragmentExchangeEnable() { return WareHouseFragment::IsExchangeEnable(); }

}  // namespace shop
