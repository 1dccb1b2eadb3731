#pragma once
// The game's start as `longshot` makes it: the first scene of the build list (the persistent
// managers), which moves on to the entry scene by itself.

#include <functional>

namespace engine {
class Engine;
}

namespace testsupport {

/// The scene the start scene moves on to.
inline constexpr const char* kEntrySceneName = "Scene_Entry";

/// Loads build index 0 and runs `step` (one frame) until the entry scene is active, then once
/// more so its objects have started; false when the build list cannot be read or the entry
/// scene is not reached within `maxFrames`.
bool BootToEntryScene(engine::Engine& eng, const std::function<void()>& step, int maxFrames = 30);

}  // namespace testsupport
