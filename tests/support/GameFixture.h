#pragma once
// Game tests: an engine with the game's tables and archive built through the real loader, and
// the game's facade and statics reset before and after every test.
//
// Rules:
// - A game test derives from GameFixture (or plays through GameDriver) and never resets or
//   restores the facade or a static setting by hand; tear-down does it after the engine is gone.
// - Tables come from the game's own resources (UseGameResources) or are written in code
//   (Tables(), a TableBuilder over this test's resource folder). LoadGameData() runs the real
//   loader: the tables in their order, then the archive (main file, backup or a new player from
//   the default archive resources); StartGame() runs the facade's whole start on top of it
//   (slot repair and the loaded events).
// Example to follow: tests/archive/ArchiveLoadTest.cpp.

#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/TableBuilder.h"

namespace archive {
class PlayerArchive;
}
namespace core {
class GameHelper;
}

namespace testsupport {

/// Resets the facade and every static setting of the game to its default.
void ResetGameStatics();

/// The key the archive files of game tests are written with, never the game's own.
inline constexpr const char* kTestArchiveKey = "t3stk3y0fth3g4m3f1xtur30nly00000";

/// An engine for one game test, over its own resource and data folders.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Copies the game's resources into this test's resource folder, so a test may change them.
    void UseGameResources();
    /// Writes tables into this test's resource folder.
    TableBuilder Tables() { return TableBuilder(resources_.Path()); }
    /// Makes the engine over this test's resources with the game's settings and the test key.
    engine::Engine& MakeGame();
    /// The loader's load of the tables and the archive, marked loaded as the start marks it; false
    /// when a table stopped it (it has logged why).
    bool LoadGameData();
    /// The facade's start: the load, the weapon slot repair and the loaded events.
    bool StartGame();
    /// A later start of the game over the same folders: fresh statics, then LoadGameData().
    bool RestartGame();

    /// The game's facade.
    static core::GameHelper& Facade();
    /// The loaded player archive; the test fails when there is none.
    archive::PlayerArchive& Archive();
};

}  // namespace testsupport
