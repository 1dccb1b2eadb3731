/*
 * Registers the patrol point component by name, with no fields of its own.
 */
#include "src/battle/PatrolPoint.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(PatrolPoint, "battle.PatrolPoint") {}

}  // namespace battle
