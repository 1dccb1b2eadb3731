/*
 * Lays out folders and an optional settings file on disk, then builds an engine that points at
 * them. The folders and settings come first, so they are in place when the engine's constructor
 * runs.
 */
#include "tests/support/TempEngine.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/Clock.h"
#include "engine/Time.h"

namespace testsupport {

TempEngine::TempEngine(const std::string& settingsJson) {
    std::filesystem::create_directories(root_.Path() / "resources");
    std::filesystem::create_directories(root_.Path() / "data");
    engine::EngineOptions opt;
    opt.resourcesDir = (root_.Path() / "resources").string();
    opt.dataDir = (root_.Path() / "data").string();
    opt.clock = std::make_unique<engine::FakeClock>();
    // With empty text no file is written and settingsFile keeps its default.
    if (!settingsJson.empty()) {
        opt.settingsFile = (root_.Path() / "settings.json").string();
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the engine is built.
        std::ofstream(opt.settingsFile) << settingsJson;
    }
    engine_ = std::make_unique<engine::Engine>(std::move(opt));
    engine_->GetTime().maxFixedStepsPerFrame = 0;  // 0.25 s frames run every fixed step
}

// The engine goes before its folders.
TempEngine::~TempEngine() { engine_.reset(); }

}  // namespace testsupport
