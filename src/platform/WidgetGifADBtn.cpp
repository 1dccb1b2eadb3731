#include "src/platform/WidgetGifADBtn.h"

#include "engine/TypeBuilder.h"

namespace platform {

LS_REGISTER_COMPONENT(WidgetGifADBtn, "platform.WidgetGifADBtn") {}

}  // namespace platform
