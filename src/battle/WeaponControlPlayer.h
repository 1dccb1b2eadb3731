#pragma once
// The player's weapon control. For now only the preparation the level flow calls when it
// creates the player; the slots, shots and weapon changes come with the weapons.

#include "engine/Handle.h"
#include "src/battle/WeaponControlBase.h"

namespace engine {
class Transform;
}  // namespace engine

namespace battle {

/// The player's weapons.
class WeaponControlPlayer : public WeaponControlBase {
    LS_COMPONENT(WeaponControlPlayer, WeaponControlBase)
public:
    /// The hand point of the player's weapons (set on the player object).
    engine::Handle<engine::Transform> weaponHand;

    bool IsPlayerWeapon() const override { return true; }
    /// Prepares the weapons when the player object is created.
    void PreLoadObj();
};

}  // namespace battle
