#pragma once
// An engine for a test that needs no game: fresh temporary resource and data folders, a fake
// clock and, when given, a settings file; every fixed step runs in its 0.25 s frames.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// The engine and its folders, removed with it.
class TempEngine {
public:
    explicit TempEngine(const std::string& settingsJson = "");
    ~TempEngine();
    TempEngine(const TempEngine&) = delete;
    TempEngine& operator=(const TempEngine&) = delete;

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    /// The frames stepped so far.
    long long Frame() const { return engine_->GetTime().frameCount; }
    /// One 0.25 s frame.
    void Step() { engine_->Step(0.25f); }

private:
    TempDir root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
