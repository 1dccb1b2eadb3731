#pragma once
// What the fuzz targets share: one headless engine for the whole run, made on first use, over a
// private copy of the game's resources (a target may rewrite a table in it) and an empty data
// folder, with the game's own settings and so its archive key. Both folders go at exit.

#include <filesystem>

namespace engine {
class Engine;
}

namespace fuzz {

/// The run's engine.
engine::Engine& Engine();
/// The engine's resource folder, a copy the target may change.
const std::filesystem::path& ResourcesDir();

}  // namespace fuzz
