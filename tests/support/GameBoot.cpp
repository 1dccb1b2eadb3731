/*
 * Loads the first scene of the build list and steps frames until the game itself has moved on to
 * the entry scene.
 */
#include "tests/support/GameBoot.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace testsupport {

bool BootToEntryScene(engine::Engine& eng, const std::function<void()>& step, int maxFrames) {
    engine::SceneManager& scenes = eng.GetScenes();
    if (!scenes.LoadBuildList() || scenes.BuildList().empty()) return false;
    if (!scenes.LoadNow(scenes.BuildList().front())) return false;
    // With maxFrames 30, success takes at most 31 steps, counting the extra one.
    for (int i = 0; i < maxFrames; ++i) {
        step();
        if (scenes.ActiveSceneName() == kEntrySceneName) {
            step();  // the entry scene's first frame: its objects have started
            return true;
        }
    }
    return false;
}

}  // namespace testsupport
