#pragma once
// The warehouse: everything owned, one page each (weapons, skins, mercenaries, fragments, items
// and parts), switched by tab toggles. The panel keeps the pages current on the game's role-operation
// event and badges the fragment tab while some exchange is possible.
//
// Rules:
// - A page that was never shown ignores every load and redraw.
// - The mercenary page is loaded only when first shown and when its type changes.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Toggle;
}
namespace frontend {
class EntryUIController;
}
namespace core {
enum class RoleOpType;
}

namespace shop {

class WareHouseFragment;
class WareHouseMerc;
class WareHousePart;
class WareHouseProp;
class WareHouseSkin;
class WareHouseWeapon;

/// The warehouse page.
class PanelWareHouse : public engine::Behaviour {
    LS_COMPONENT(PanelWareHouse, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goShopBtn;
    /// The object that carries the page components.
    engine::Handle<engine::GameObject> goWareHouseRoot;
    /// The fragment tab, carrying its badge.
    engine::Handle<engine::GameObject> goFragmentBtn;
    /// The tab shown first.
    engine::Handle<engine::ui::Toggle> defaultToggle;

    /// The pages, taken from goWareHouseRoot when the panel is created; null without one.
    WareHouseWeapon* WeaponPage() const;
    WareHouseSkin* SkinPage() const;
    WareHouseMerc* MercPage() const;
    WareHouseFragment* FragmentPage() const;
    WareHouseProp* PropPage() const;
    WareHousePart* PartPage() const;

    /// Shows the warehouse on its default tab.
    void EnterShow();
    /// Loads or redraws the pages a change touches.
    void HandleRoleOpChange(core::RoleOpType type);
    /// Badges the fragment tab while an exchange is possible.
    void RefreshFragmentFlag();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<frontend::EntryUIController> controller_;
    engine::Handle<WareHouseWeapon> weaponPage_;
    engine::Handle<WareHouseSkin> skinPage_;
    engine::Handle<WareHouseMerc> mercPage_;
    engine::Handle<WareHouseFragment> fragmentPage_;
    engine::Handle<WareHouseProp> propPage_;
    engine::Handle<WareHousePart> partPage_;
};

}  // namespace shop
