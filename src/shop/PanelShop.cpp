#include "src/shop/PanelShop.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelShop, "shop.PanelShop") {}

engine::GameObject* PanelShop::PageRoot() const { return Controller() ? Controller()->goPanelShop.Get() : nullptr; }

}  // namespace shop
