#pragma once
// An X server of our own (Xvfb) for runs on a machine without a display: the window tests and
// the render benchmark start one when DISPLAY is not set, and stop it when done.

#include <sys/types.h>

namespace engine::window {

class VirtualDisplay {
public:
    /// Starts Xvfb on a free display number and sets DISPLAY, unless a display is already set.
    VirtualDisplay();
    /// Stops the server it started.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// True when a display is set (ours or the machine's).
    bool Ready() const;
    void Stop();

private:
    pid_t pid_ = -1;
};

}  // namespace engine::window
