#pragma once

#include "src/core/ComponentBase.h"

namespace platform {

/// The advert and payment service of the component centre; its requests come with the platform.
class AdComponent : public core::ComponentBase {
    LS_COMPONENT(AdComponent, core::ComponentBase)
};

}  // namespace platform
