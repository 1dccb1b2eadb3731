/*
 * Registers the service base under its type name, without fields.
 */
#include "src/core/ComponentBase.h"

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(ComponentBase, "core.ComponentBase") {}

}  // namespace core
