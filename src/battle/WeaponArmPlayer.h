#pragma once
// One weapon in the scene, whoever holds it. For now it carries what the hit record and the
// level flow read: its configuration, its archive entry, its bullets and its control. The shot
// rules come with the weapons.

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "src/battle/WeaponArmBase.h"

namespace archive {
class WeaponDataArchive;
}  // namespace archive
namespace data {
class WeaponData;
}  // namespace data

namespace battle {

class WeaponControlBase;

/// A weapon object with its data and control.
class WeaponArmPlayer : public WeaponArmBase {
    LS_COMPONENT(WeaponArmPlayer, WeaponArmBase)
public:
    /// The weapon's id, for log texts (set on the weapon template).
    std::string weaponId;

    /// The archive entry of a player's weapon; null for others.
    const std::shared_ptr<archive::WeaponDataArchive>& WeaponDataArchive() const { return weaponArchiveData; }
    void SetWeaponDataArchive(std::shared_ptr<archive::WeaponDataArchive> value) { weaponArchiveData = std::move(value); }
    /// The configuration with the owner's levels and bonuses applied; null until given.
    const std::shared_ptr<data::WeaponData>& WeaponData() const { return weaponData; }
    void SetWeaponData(std::shared_ptr<data::WeaponData> value) { weaponData = std::move(value); }

    /// Bullets left in the magazine; for a grenade or rocket weapon, the player's stock.
    int PlayerArchiveId = 0;
    /// The control that owns this weapon.
    engine::Handle<WeaponControlBase> WeaponControl;
    /// The current shot staggers its target.
    bool IsCrickShot = false;

private:
    std::shared_ptr<archive::WeaponDataArchive> weaponArchiveData;
    std::shared_ptr<data::WeaponData> weaponData;
};

}  // namespace battle
