#pragma once
// Marks the object of the build pipeline's tool in a scene; it does nothing at run time.

#include "engine/Component.h"

namespace core {

/// An empty marker behaviour.
class AutoBuildTool : public engine::Behaviour {
    LS_COMPONENT(AutoBuildTool, engine::Behaviour)
};

}  // namespace core
