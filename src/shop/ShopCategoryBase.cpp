#include "src/shop/ShopCategoryBase.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopCategoryBase, "shop.ShopCategoryBase") {
    t.Field("goEntryRoot", &ShopCategoryBase::goEntryRoot);
    t.Field("goActiveItems", &ShopCategoryBase::goActiveItems);
}

void ShopCategoryBase::Awake() {
    if (engine::GameObject* root = goEntryRoot.Get()) EntryController = root->GetComponent<frontend::EntryUIController>();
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
