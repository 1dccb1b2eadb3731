/*
 * Registers the component that the main-menu buttons and popup items share as base.
 */
#include "src/frontend/WidgetBase.h"

#include "engine/TypeBuilder.h"

namespace frontend {

LS_REGISTER_COMPONENT(WidgetBase, "frontend.WidgetBase") {}

}  // namespace frontend
