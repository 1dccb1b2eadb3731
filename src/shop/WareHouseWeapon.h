#pragma once
// The warehouse's weapon page: the owned damage weapons, filtered by type through five
// buttons, strongest first; each cell equips (through the hand dialog), sells or enhances.
//
// Rules:
// - Hidden, grenade and rocket weapons are never listed; a record without its star or base
//   record is left out with an error.
// - Type buttons: All, Rifle, Snipe, Scatter, Gatling; later ones match nothing. The selected
//   type pressed again neither reloads nor resets the scroll.
// - Weapons carried by no fielded mercenary are released before listing.
// - Order: base power, then power at the record's level, then star, each highest first.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/core/GridItemList.h"
#include "src/data/WeaponTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace frontend {
class EntryUIController;
}

namespace shop {

class WeaponEquipHandDialog;

/// The warehouse's weapon page.
class WareHouseWeapon : public engine::Behaviour {
    LS_COMPONENT(WareHouseWeapon, engine::Behaviour)
public:
    /// The hand choice dialog, under the menu's dialog root.
    engine::Handle<WeaponEquipHandDialog> handDialog;
    /// The five type buttons.
    std::vector<engine::Handle<engine::GameObject>> goCategoryBtns;
    /// The scrolled content.
    engine::Handle<engine::GameObject> goWeaponContent;
    engine::Handle<engine::GameObject> gunGroup;
    engine::Handle<engine::GameObject> gunTemp;
    /// The menu's root, carrying the controller.
    engine::Handle<engine::GameObject> goEntryRoot;

    /// Lists the weapons again; nothing before the page is created.
    void LoadWeapons();
    /// Redraws the listed cells.
    void RefreshWeapons();
    /// Opens the hand choice for an owned weapon (its SeqID).
    void EquipWeapon(const std::string& weaponId);
    /// -1 when a goes first, 1 when b does, 0 on a tie.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);
    /// The type of a button position (0-based); Identity past the five.
    static data::WeaponTypes TypeOfButton(int position);

    data::WeaponTypes CurrentType() const { return m_CurType; }
    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTypeBtnClick(engine::GameObject* button);
    void FillItem(engine::GameObject* item, const std::string& seqId);
    void OnEquipClick(engine::GameObject* cell);
    void OnSellClick(engine::GameObject* cell);
    void OnEnhanceClick(engine::GameObject* cell);

    data::WeaponTypes m_CurType = data::WeaponTypes::All;
    engine::Vec3 m_ContentStart;
    core::GridItemList m_List;
    engine::Handle<frontend::EntryUIController> m_Controller;
};

}  // namespace shop
