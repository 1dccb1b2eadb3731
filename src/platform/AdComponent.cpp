#include "src/platform/AdComponent.h"

#include "engine/TypeBuilder.h"

namespace platform {

LS_REGISTER_COMPONENT(AdComponent, "platform.AdComponent") {}

}  // namespace platform
