/*
 * Registers the base weapon component, which has no fields to bind.
 */
#include "src/battle/WeaponArmBase.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponArmBase, "battle.WeaponArmBase") {}

}  // namespace battle
