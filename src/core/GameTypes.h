#pragma once

namespace core {

/// Registers every component and record type of the game with the engine's type registry.
/// Called once by the executable and by test fixtures before a scene is loaded.
void RegisterGameTypes();

}  // namespace core
