/*
 * Gives a test its own temporary folders and an engine with a fake clock and a fixed seed, so runs
 * repeat alike. Resources may be written before or after MakeEngine, but the settings file must be
 * there before, as it is looked up only then. TearDown destroys the engine while the folders and
 * the log still exist.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the atomic counter separates
    // folders within one program.
    path_ = std::filesystem::temp_directory_path() /
            ("longshot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would otherwise bring its files into
    // this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

engine::Engine& EngineFixture::MakeEngine(const std::string& resourcesDir) {
    engine::EngineOptions opt;
    opt.resourcesDir = resourcesDir.empty() ? resources_.Path().string() : resourcesDir;
    opt.dataDir = data_.Path().string();
    // The game's settings come with its resources, as for the real start (the archive key lives there).
    const std::filesystem::path settings = std::filesystem::path(opt.resourcesDir) / "Config" / "settings.json";
    if (std::filesystem::exists(settings)) opt.settingsFile = settings.string();
    auto clock = std::make_unique<engine::FakeClock>();
    // The engine takes ownership of the clock; this plain pointer is kept before the move and is
    // valid only while the engine lives.
    clock_ = clock.get();
    opt.clock = std::move(clock);
    opt.seed = 1;
    engine_ = std::make_unique<engine::Engine>(std::move(opt));
    // Tests step long frames (0.25 s by default); like the driver, every fixed step runs.
    engine_->GetTime().maxFixedStepsPerFrame = 0;
    return *engine_;
}

void EngineFixture::WriteResource(const std::string& relative, const std::string& content) {
    resources_.Write(relative, content);
    if (engine_) engine_->GetResources().Scan();
}

void EngineFixture::TearDown() { engine_.reset(); }

engine::Camera* EngineFixture::MakeInterfaceCamera(const std::string& name, float depth, engine::LayerMask mask) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition({0, 0, -100});
    auto* c = o->AddComponent<engine::Camera>();
    c->orthographic = true;
    // Half the height: the camera shows 1080 units from top to bottom.
    c->orthographicSize = 540;
    c->depth = depth;
    c->cullingMask = mask;
    return c;
}

}  // namespace testsupport
