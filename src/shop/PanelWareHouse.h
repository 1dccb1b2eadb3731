#pragma once
// The warehouse. For now it reaches its weapon and skin pages, which equip after a shop
// purchase, and showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace shop {

class WareHouseSkin;
class WareHouseWeapon;

/// The warehouse page.
class PanelWareHouse : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelWareHouse, frontend::EntryPageStandIn)
public:
    /// The object that carries the page components.
    engine::Handle<engine::GameObject> goWareHouseRoot;

    /// The weapon page, taken from goWareHouseRoot when the panel is created; null without one.
    WareHouseWeapon* WeaponPage() const { return weaponPage_.Get(); }
    /// The skin page, taken the same way.
    WareHouseSkin* SkinPage() const { return skinPage_.Get(); }

protected:
    void Awake() override;
    engine::GameObject* PageRoot() const override;

private:
    engine::Handle<WareHouseWeapon> weaponPage_;
    engine::Handle<WareHouseSkin> skinPage_;
};

}  // namespace shop
