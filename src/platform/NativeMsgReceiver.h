#pragma once
// Receives the host's named messages on "Framework Root" (advert and payment results). The
// advert component adds it there when it is first prepared.

#include "engine/Component.h"

namespace platform {

/// The receiver of the host's native messages.
class NativeMsgReceiver : public engine::Behaviour {
    LS_COMPONENT(NativeMsgReceiver, engine::Behaviour)
};

}  // namespace platform
