/*
 * Registers the component without fields; the lock flag starts out false.
 */
#include "src/battle/EventRoleActions.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(EventRoleActions, "battle.EventRoleActions") {}

}  // namespace battle
