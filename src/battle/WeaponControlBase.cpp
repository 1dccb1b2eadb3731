/*
 * Registers the control base as a component, with no template fields.
 */
#include "src/battle/WeaponControlBase.h"

#include "engine/TypeBuilder.h"
#include "src/battle/RoleBase.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlBase, "battle.WeaponControlBase") {}

}  // namespace battle
