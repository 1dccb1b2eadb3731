/*
 * Builds an engine over a new temporary folder, with a fixed seed and a fake clock so that runs
 * are comparable, and takes both down again.
 */
#include "bench/BenchEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/World.h"

namespace bench {

BenchEngine::BenchEngine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "longshot-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so pattern must be writable and is the folder's
    // path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    dataDir_ = pattern;

    engine::EngineOptions options;
    options.resourcesDir = LONGSHOT_RESOURCES_DIR;
    options.dataDir = dataDir_.string();
    options.settingsFile = engine::Settings::ResolvePath("", options.resourcesDir);
    options.clock = std::make_unique<engine::FakeClock>();
    options.seed = 1;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

BenchEngine::~BenchEngine() {
    // Reset by hand because members are destroyed only after this body, when the folder would
    // already be gone.
    engine_.reset();
    std::error_code ec;
    // The ec overload reports a failure instead of throwing from a destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

engine::World& BenchEngine::GetWorld() { return engine_->GetWorld(); }

}  // namespace bench
