/*
 * Starts an Xvfb child when DISPLAY is unset or empty, waits for its socket and then points
 * DISPLAY at it. The child's pid is kept for Stop, which the destructor also calls; when no server
 * comes up, DISPLAY stays as it was and Ready tells the caller.
 */
#include "engine/window/VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace engine::window {

namespace {

bool DisplaySet() {
    const char* d = std::getenv("DISPLAY");
    return d != nullptr && *d != '\0';
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    if (DisplaySet()) return;
    namespace fs = std::filesystem;
    // Starting from the pid spreads parallel runs over different numbers: pid 1234 begins at 90 +
    // 34 = 124.
    for (int n = 90 + static_cast<int>(getpid() % 400); n < 1000; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(socket, ec) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ec)) continue;
        const std::string name = ":" + std::to_string(n);
        pid_ = fork();
        if (pid_ < 0) return;
        if (pid_ == 0) {
            if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
            // Reached when Xvfb cannot be run; _exit leaves the child without running the parent's
            // exit handlers.
            _exit(127);
        }
        // Waits up to 100 * 50 ms, five seconds. A child that ends early is reaped here and its
        // pid forgotten, so that Stop does not signal a pid that may be in use again.
        for (int i = 0; i < 100 && !fs::exists(socket, ec); ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid_ > 0 && fs::exists(socket, ec)) {
            setenv("DISPLAY", name.c_str(), 1);
            return;
        }
        Stop();
    }
}

VirtualDisplay::~VirtualDisplay() { Stop(); }

bool VirtualDisplay::Ready() const { return DisplaySet(); }

void VirtualDisplay::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Reaps the child, which would otherwise stay as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace engine::window
