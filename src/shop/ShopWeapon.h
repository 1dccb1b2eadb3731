#pragma once
// The shop's weapons: the weapons on sale filtered by type through a row of buttons, strongest
// first, each bought at level 1 for coins or diamonds, with a detail dialog.
//
// Rules:
// - Only damage weapons whose row is on sale are listed; a row without its star or base
//   record is left out with an error.
// - Type buttons: 0 All, 1 Rifle, 2 Snipe, 3 Scatter, 4 Gatling, later ones match nothing. A
//   type without a button of its own (Knife, ...) filters while the All button is selected.
// - Pressing the type already shown neither reloads nor resets the scroll.
// - Order: floored base power, highest first; equal ones keep table order.

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/core/GridItemList.h"
#include "src/data/WeaponTypes.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

/// The weapons category of the shop.
class ShopWeapon : public ShopCategoryBase {
    LS_COMPONENT(ShopWeapon, ShopCategoryBase)
public:
    /// The weapon-type buttons.
    std::vector<engine::Handle<engine::GameObject>> goWeaponCategoryBtns;
    /// The grid of the list.
    engine::Handle<engine::GameObject> goWeaponGroup;
    /// The cell template.
    engine::Handle<engine::GameObject> goWeaponTemp;
    /// The scroll view of the list.
    engine::Handle<engine::GameObject> goWeaponContent;
    /// Carries the detail dialog.
    engine::Handle<engine::GameObject> goWeaponDetail;

    /// Requests a type for the next EnterShow.
    void SetSpecialToggle(data::WeaponTypes type) { m_SpecialType = type; }
    void EnterShow() override;
    /// Selects a type and reloads.
    void EnterToggle(data::WeaponTypes type);
    /// Rebuilds the list; nothing before the category is created.
    void LoadWeapons();
    /// -1 when a ranks higher, 1 when b does, 0 on a tie.
    static int OnWeaponCustomSort(engine::Transform* a, engine::Transform* b);
    /// The type of a button position; Identity past the table.
    static data::WeaponTypes TypeOfButton(int position);
    /// The button position of a type; 0 for types without a button.
    static int ButtonOfType(data::WeaponTypes type);

    data::WeaponTypes CurrentType() const { return m_CurType; }
    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTypeBtnClick(engine::GameObject* button);
    void SelectButton(data::WeaponTypes type);
    void FillItem(engine::GameObject* item, const std::string& weaponId);
    void OnBuyBtnClick(engine::GameObject* cell);
    void OnDetailBtnClick(engine::GameObject* cell);

    data::WeaponTypes m_CurType = data::WeaponTypes::All;
    data::WeaponTypes m_SpecialType = data::WeaponTypes::Identity;
    engine::Vec3 m_ContentStart;
    core::GridItemList m_List;
};

}  // namespace shop
