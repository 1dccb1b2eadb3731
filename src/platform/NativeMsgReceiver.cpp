#include "src/platform/NativeMsgReceiver.h"

#include "engine/TypeBuilder.h"

namespace platform {

LS_REGISTER_COMPONENT(NativeMsgReceiver, "platform.NativeMsgReceiver") {}

}  // namespace platform
