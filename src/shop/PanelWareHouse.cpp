#include "src/shop/PanelWareHouse.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/WareHouseSkin.h"
#include "src/shop/WareHouseWeapon.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelWareHouse, "shop.PanelWareHouse") {
    t.Field("goWareHouseRoot", &PanelWareHouse::goWareHouseRoot);
}

void PanelWareHouse::Awake() {
    EntryPageStandIn::Awake();
    if (engine::GameObject* root = goWareHouseRoot.Get()) {
        weaponPage_ = root->GetComponentInChildren<WareHouseWeapon>(true);
        skinPage_ = root->GetComponentInChildren<WareHouseSkin>(true);
    }
}

engine::GameObject* PanelWareHouse::PageRoot() const {
    return Controller() ? Controller()->goPanelWarehouse.Get() : nullptr;
}

}  // namespace shop
