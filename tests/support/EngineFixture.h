#pragma once
// Builds a headless engine over a temporary data folder and a chosen resource root.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace testsupport {

/// A unique temporary folder, removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Writes a file below the folder, creating parent folders.
    void Write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path path_;
};

/// An engine for one test, with its own temporary resource and data folders; every fixed
/// step runs, however long the frame.
class EngineFixture : public ::testing::Test {
protected:
    /// Makes the engine over the temporary resources written so far (or `resourcesDir`).
    engine::Engine& MakeEngine(const std::string& resourcesDir = {});
    /// Writes a resource file before (or after, then rescans) the engine is made.
    void WriteResource(const std::string& relative, const std::string& content);

    /// An interface camera as the scenes make one: orthographic, 540 units half-high, looking
    /// from (0, 0, -100) at the layers of `mask`.
    static engine::Camera* MakeInterfaceCamera(const std::string& name, float depth, engine::LayerMask mask);

    engine::Engine& Eng() { return *engine_; }
    engine::World& World() { return engine_->GetWorld(); }
    engine::FakeClock& Clock() { return *clock_; }
    void Step(int frames = 1, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) engine_->Step(dt);
    }

    void TearDown() override;

    TempDir resources_;
    TempDir data_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    engine::FakeClock* clock_ = nullptr;
};

}  // namespace testsupport
