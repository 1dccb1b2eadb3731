#pragma once
// The engine a benchmark runs on: the game's own resources and settings file (the archive key
// comes from there, as for the game), a fake clock, and a fresh temporary data folder that is
// removed with the engine.

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
class World;
}  // namespace engine

namespace bench {

/// One engine over the game's resources and a private temporary data folder.
class BenchEngine {
public:
    BenchEngine();
    /// Destroys the engine, then removes the data folder.
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    /// The engine.
    engine::Engine& Get() { return *engine_; }
    /// Its world.
    engine::World& GetWorld();
    /// The temporary data folder (the engine's private storage).
    const std::filesystem::path& DataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
