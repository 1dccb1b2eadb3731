#pragma once
// An enemy's weapon control. For now the calls the enemy makes: the preparation before the
// first birth, the showing at each birth, the muzzle flash when the attack clip starts and the
// shot of the attack loop; the weapons themselves come with the weapons, so nothing fires yet.

#include "engine/Handle.h"
#include "src/battle/WeaponControlBase.h"

namespace battle {

class AddedWeapon;

/// An enemy's main and extra weapons.
class WeaponControlEnemy : public WeaponControlBase {
    LS_COMPONENT(WeaponControlEnemy, WeaponControlBase)
public:
    /// The weapon on the default hand; empty until built.
    engine::Handle<AddedWeapon> MainWeapon;

    /// Builds the weapons before the enemy's first birth.
    void PreLoadObj();
    /// Shows the weapons at each birth.
    void Birth();
    /// The attack loop's real shot.
    void Fire();
    /// The attack clip starts.
    void MakeMuzzleFire();
};

}  // namespace battle
