/*
 * Answers two questions about a finished hit by walking from its weapon to the control and the
 * owner role. Any missing link on the way gives false.
 */
#include "src/battle/WeaponArmPlayerData.h"

#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlBase.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"

namespace battle {

bool WeaponArmPlayerData::IsMercWeapon() const {
    const battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    const WeaponControlBase* control = weapon != nullptr ? weapon->WeaponControl.Get() : nullptr;
    return control != nullptr && control->IsMercWeapon();
}

// The member DamageType hides the enum of that name in here, so the enum needs its battle::
// prefix.
bool WeaponArmPlayerData::CanShowBulletTime() const {
    const battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    if (weapon == nullptr || weapon->WeaponData() == nullptr) return false;
    const data::WeaponData& config = *weapon->WeaponData();
    if (config.EquipP12Warhead() != 1 || !config.IsWeaponTypes4()) return false;
    const WeaponControlBase* control = weapon->WeaponControl.Get();
    const RoleBase* owner = control != nullptr ? control->OwnerRole.Get() : nullptr;
    const auto skin = owner != nullptr ? owner->RoleSkinData() : nullptr;
    // Only an explosion is ruled out by type; a head hit passes like a body hit.
    return skin != nullptr && skin->RoleType == data::RoleType::Player && DamageType != battle::DamageType::DamageExplode;
}

}  // namespace battle
