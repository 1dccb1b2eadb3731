#pragma once

#include "src/core/ComponentBase.h"

namespace core {

/// Framework service component; its services are added with the localization and settings.
class LocalizationComponent : public ComponentBase {
    LS_COMPONENT(LocalizationComponent, ComponentBase)
};

}  // namespace core
