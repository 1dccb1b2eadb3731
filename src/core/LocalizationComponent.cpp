#include "src/core/LocalizationComponent.h"

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(LocalizationComponent, "core.LocalizationComponent") {}

}  // namespace core
