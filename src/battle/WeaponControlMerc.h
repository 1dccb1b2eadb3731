#pragma once
// A mercenary's weapon control. For now only the preparation the level flow calls when it
// places the mercenary; the weapon itself comes with the weapons.

#include "engine/Handle.h"
#include "src/battle/WeaponControlBase.h"

namespace engine {
class Transform;
}  // namespace engine

namespace battle {

class WeaponArmPlayer;

/// A mercenary's one weapon.
class WeaponControlMerc : public WeaponControlBase {
    LS_COMPONENT(WeaponControlMerc, WeaponControlBase)
public:
    /// The hand point of the weapon (set on the mercenary object).
    engine::Handle<engine::Transform> weaponHand;
    /// The weapon object; empty until built.
    engine::Handle<battle::WeaponArmPlayer> WeaponArmPlayer;

    bool IsMercWeapon() const override { return true; }
    /// Prepares the weapon when the mercenary is placed.
    void PreLoadObj();
};

}  // namespace battle
