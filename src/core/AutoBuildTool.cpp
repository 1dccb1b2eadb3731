/*
 * Registers the marker under its type name, with no fields.
 */
#include "src/core/AutoBuildTool.h"

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(AutoBuildTool, "core.AutoBuildTool") {}

}  // namespace core
