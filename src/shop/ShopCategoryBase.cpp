/*
 * Switches a shop category on and off through its list of objects, and finds the shop panel for
 * purchases by way of the front-end controller.
 */
#include "src/shop/ShopCategoryBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/PanelShop.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopCategoryBase, "shop.ShopCategoryBase") {
    t.Field("goEntryRoot", &ShopCategoryBase::goEntryRoot);
    t.Field("goActiveItems", &ShopCategoryBase::goActiveItems);
}

void ShopCategoryBase::Awake() {
    // A derived Awake must call this one, or EntryController stays empty and ShopPanel finds no
    // panel.
    if (engine::GameObject* root = goEntryRoot.Get()) EntryController = root->GetComponent<frontend::EntryUIController>();
}

PanelShop* ShopCategoryBase::ShopPanel() const {
    frontend::EntryUIController* controller = EntryController.Get();
    PanelShop* panel = controller ? controller->panelShop.Get() : nullptr;
    // Reached both when the controller is missing and when it has no panel; callers must test the
    // result for null.
    if (panel == nullptr) engine::Log::Error("Missing panelShop error!");
    return panel;
}

void ShopCategoryBase::EnterShow() {
    for (const auto& item : goActiveItems)
        if (engine::GameObject* o = item.Get()) o->SetActive(true);
}

void ShopCategoryBase::Hide() {
    for (const auto& item : goActiveItems)
        if (engine::GameObject* o = item.Get()) o->SetActive(false);
}

}  // namespace shop
