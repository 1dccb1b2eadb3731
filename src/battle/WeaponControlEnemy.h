#pragma once
// An enemy's weapon control: a main weapon and extra weapons, each mounted on a hand, built
// from the enemy's weapon records and shown at the enemy's level when it is born. A fire
// command arms each hand's delayed shot.

#include <vector>

#include "engine/Handle.h"
#include "src/battle/WeaponControlBase.h"

namespace data {
class EnemySkinData;
}  // namespace data

namespace battle {

class AddedHand;
class AddedWeapon;

/// An enemy's weapons.
class WeaponControlEnemy : public WeaponControlBase {
    LS_COMPONENT(WeaponControlEnemy, WeaponControlBase)
public:
    /// The hand of the main weapon (set on the enemy object).
    engine::Handle<AddedHand> defaultHand;
    /// The hands of the extra weapons, in the order of the extra weapon ids.
    std::vector<engine::Handle<AddedHand>> addedWeaponHands;
    /// The weapon on defaultHand; empty until built.
    engine::Handle<AddedWeapon> MainWeapon;
    /// The extra weapons.
    std::vector<engine::Handle<AddedWeapon>> ExtraWeapons;

    /// Builds the weapons when the enemy is prepared (once).
    void PreLoadObj();
    /// Shows each weapon at the enemy's level.
    void Birth();
    /// Arms the main weapon's shot, then each extra weapon's.
    void Fire();
    /// The main weapon's muzzle flash (when the attack clip starts).
    void MakeMuzzleFire();

protected:
    void Awake() override;

private:
    AddedWeapon* AttachWeapon(const std::string& weaponId, AddedHand* hand);
    void ShowAttachedWeapon(const data::EnemySkinData& skin, AddedWeapon* weapon);
    std::shared_ptr<data::EnemySkinData> Skin() const;
};

}  // namespace battle
