#include "fuzzers/FuzzSupport.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "src/core/GameTypes.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Run {
    fs::path root;
    fs::path resources;
    std::unique_ptr<engine::Engine> engine;
};

Run& TheRun() {
    static Run* run = [] {
        auto* r = new Run();  // kept to the end of the process: the engine serves every input
        std::string pattern = (fs::temp_directory_path() / "longshot-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        r->root = pattern;
        r->resources = r->root / "resources";
        fs::copy(LONGSHOT_RESOURCES_DIR, r->resources, fs::copy_options::recursive);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(TheRun().root, ec);
        });
        core::RegisterGameTypes();
        engine::EngineOptions options;
        options.resourcesDir = r->resources.string();
        options.dataDir = (r->root / "data").string();
        options.settingsFile = (r->resources / "Config" / "settings.json").string();
        options.seed = 1;
        r->engine = std::make_unique<engine::Engine>(std::move(options));
        return r;
    }();
    return *run;
}

}  // namespace

engine::Engine& Engine() { return *TheRun().engine; }

const std::filesystem::path& ResourcesDir() { return TheRun().resources; }

}  // namespace fuzz
