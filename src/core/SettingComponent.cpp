#include "src/core/SettingComponent.h"

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(SettingComponent, "core.SettingComponent") {}

}  // namespace core
