#pragma once
// The common base of the menu's widgets.

#include "engine/Component.h"

namespace frontend {

/// Base of the menu widgets; adds nothing.
class WidgetBase : public engine::Behaviour {
    LS_COMPONENT(WidgetBase, engine::Behaviour)
};

}  // namespace frontend
