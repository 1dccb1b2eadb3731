#pragma once
// A mercenary's weapon control: one weapon, built from the mercenary's current weapon at the
// mercenary's levels, fired by the mercenary's attack loop.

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
    /// Builds the weapon when the mercenary is placed (once).
    void PreLoadObj();
    /// Levels the weapon for this life and shows it in the hand.
    void Birth();
    /// Fires the weapon; true when it fired.
    bool Fire();

protected:
    void Awake() override;
};

}  // namespace battle
