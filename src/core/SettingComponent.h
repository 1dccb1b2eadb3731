#pragma once

#include "src/core/ComponentBase.h"

namespace core {

/// Framework service component; its services are added with the localization and settings.
class SettingComponent : public ComponentBase {
    LS_COMPONENT(SettingComponent, ComponentBase)
};

}  // namespace core
