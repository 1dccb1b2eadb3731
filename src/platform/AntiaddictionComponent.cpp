#include "src/platform/AntiaddictionComponent.h"

#include "engine/TypeBuilder.h"

namespace platform {

LS_REGISTER_COMPONENT(AntiaddictionComponent, "platform.AntiaddictionComponent") {}

}  // namespace platform
