#pragma once
// The weapon mounted on an enemy's hand, added at run time to the hand's object.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle {

class AddedHand;
class WeaponArmPlayer;

/// A weapon on a hand.
class AddedWeapon : public engine::Behaviour {
    LS_COMPONENT(AddedWeapon, engine::Behaviour)
public:
    /// The hand it is mounted on.
    engine::Handle<battle::AddedHand> AddedHand;
    /// Its weapon object.
    engine::Handle<battle::WeaponArmPlayer> WeaponArmPlayer;

    /// Arms the hand's delayed shot; nothing while one is armed.
    void Fire();
    /// The delay has passed: the weapon fires.
    void OnFireDelayDone(engine::GameObject* owner);
};

}  // namespace battle
