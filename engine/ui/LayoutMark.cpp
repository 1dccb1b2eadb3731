/*
 * Registers the mark as a component whose one data field is its kind.
 */
#include "engine/ui/LayoutMark.h"

#include "engine/EnumRegistry.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(LayoutMark::Kind, Badge, TouchSurface, MayCut);

LS_REGISTER_COMPONENT(LayoutMark, "engine.ui.LayoutMark") { t.Field("kind", &LayoutMark::kind); }

}  // namespace engine::ui
