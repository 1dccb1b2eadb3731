#pragma once
// The common part of the shop's categories. All six sit on one object; a category shows by
// showing its own objects, not by activating its component.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace frontend {
class EntryUIController;
}

namespace shop {

class PanelShop;

/// One shop category.
class ShopCategoryBase : public engine::Behaviour {
    LS_COMPONENT(ShopCategoryBase, engine::Behaviour)
public:
    /// The object carrying the front-end controller.
    engine::Handle<engine::GameObject> goEntryRoot;
    /// Shown while the category is shown, in this order.
    std::vector<engine::Handle<engine::GameObject>> goActiveItems;
    /// Taken from goEntryRoot when the category is created.
    engine::Handle<frontend::EntryUIController> EntryController;

    /// Shows every object of goActiveItems.
    virtual void EnterShow();
    /// Hides every object of goActiveItems.
    void Hide();

protected:
    void Awake() override;
    /// The shop panel the categories buy through; null, with "Missing panelShop error!" logged,
    /// when the controller has none.
    PanelShop* ShopPanel() const;
};

}  // namespace shop
