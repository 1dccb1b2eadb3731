#pragma once
// The base of the weapon controls that sit beside a role: who holds the weapons and whose
// side they are on.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace battle {

class RoleBase;

/// The weapon control of one role.
class WeaponControlBase : public engine::Behaviour {
    LS_COMPONENT(WeaponControlBase, engine::Behaviour)
public:
    /// The role that holds the control; each role sets it when it is created.
    engine::Handle<RoleBase> OwnerRole;

    /// The player's weapons.
    virtual bool IsPlayerWeapon() const { return false; }
    /// A mercenary's weapon.
    virtual bool IsMercWeapon() const { return false; }
    /// The player's or a mercenary's weapon.
    bool IsFriendShipWeapon() const { return IsPlayerWeapon() || IsMercWeapon(); }
};

}  // namespace battle
