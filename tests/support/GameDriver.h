#pragma once
// The game played through its interface, for the interface tests: the engine's test driver
// (engine/testing/Driver.h: frames, clicks by object path, labels, the captured log) over the
// game's resources, scenes and settings, with the facade and the game's statics reset before
// the engine is made and again after it is gone.
//
// Rules:
// - Objects are named by path from their root ("UI Root/ExitDialog/BtnExit"); actions fail with
//   a reason (an ActionResult), so a test asserts on them.
// - The archive files go to the driver's own temporary data folder, written with a test key.
// Example to follow: tests/core/EntrySceneTest.cpp.

#include <string>

#include "engine/testing/Driver.h"

namespace core {
class GameHelper;
}

namespace testsupport {

namespace detail {
// Resets the game's statics when made and when destroyed; a base of GameDriver so that the
// reset after a test runs once the driver's engine is gone.
struct GameStatics {
    GameStatics();
    ~GameStatics();
    GameStatics(const GameStatics&) = delete;
    GameStatics& operator=(const GameStatics&) = delete;
};
}  // namespace detail

/// Plays the game headless through its scenes and interface.
class GameDriver : private detail::GameStatics, public engine::testing::Driver {
public:
    /// A driver over the game's resources (or another root laid out like them).
    explicit GameDriver(std::string resourcesDir = LONGSHOT_RESOURCES_DIR);

    /// Boots as the game does (the start scene, then the entry scene; a later call reloads the
    /// entry scene) and steps until the facade has loaded the archive; false when it has not
    /// after a second of frames.
    bool StartGame();
    /// The game's facade.
    core::GameHelper& Facade();
    /// Closes every poster shown, by its own close button, as a player does before using the
    /// page beneath (a poster is a modal dialog); steps ten frames after each round.
    void ClosePosters();

private:
    bool booted_ = false;
};

}  // namespace testsupport
