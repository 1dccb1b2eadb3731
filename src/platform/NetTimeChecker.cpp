#include "src/platform/NetTimeChecker.h"

#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace platform {

LS_REGISTER_COMPONENT(NetTimeChecker, "platform.NetTimeChecker") {
    t.Field("entryController", &NetTimeChecker::entryController);
}

}  // namespace platform
