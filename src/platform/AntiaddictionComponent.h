#pragma once

#include "src/core/ComponentBase.h"

namespace platform {

/// The anti-addiction service of the component centre; the time limits come with the platform.
class AntiaddictionComponent : public core::ComponentBase {
    LS_COMPONENT(AntiaddictionComponent, core::ComponentBase)
};

}  // namespace platform
