#include "src/shop/PanelBuyDiamond.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelBuyDiamond, "shop.PanelBuyDiamond") {}

engine::GameObject* PanelBuyDiamond::PageRoot() const {
    return Controller() ? Controller()->goPanelBuyDiamond.Get() : nullptr;
}

}  // namespace shop
