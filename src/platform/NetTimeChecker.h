#pragma once
// The server-time check the menu pages go through. This stand-in always passes: no request
// leaves the device yet.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace frontend {
class EntryUIController;
}

namespace platform {

/// The server-time checker of the menu.
class NetTimeChecker : public engine::Behaviour {
    LS_COMPONENT(NetTimeChecker, engine::Behaviour)
public:
    /// The menu's controller.
    engine::Handle<frontend::EntryUIController> entryController;

    /// True once the server time was checked; the stand-in always passes.
    bool IsCheckTimePass() const { return true; }
    /// Starts a check in the background; the stand-in has nothing to ask.
    void ReqNetTimeInBg() {}
};

}  // namespace platform
