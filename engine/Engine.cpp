/*
 * Builds an engine and drives it frame by frame until shutdown. The constructor makes the clock,
 * data and world first and then runs the registered installers, which add services and systems.
 * Step moves the shared time state forward, then goes through the world's passes and the systems
 * of the phases in a fixed order, which decides what a component sees within a frame. Run calls
 * Step at a paced rate and finishes with Shutdown; the destructor calls Shutdown too, before it
 * tears down the scenes, the world and the services. Application forwards to whichever engine is
 * current.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Clock.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr float kMaxLoopDelta = 1.0f / 3.0f;

// A function-local list exists from its first use, so static initialisers in other source files
// can register before this file's own statics are set up.
std::vector<void (*)(Engine&)>& Installers() {
    static std::vector<void (*)(Engine&)> list;
    return list;
}
}  // namespace

bool Engine::AddModuleInstaller(void (*install)(Engine&)) {
    Installers().push_back(install);
    return true;
}

namespace {
// The first engine gets serial 1, so the 0 in an unused GetService slot matches no engine.
std::atomic<std::uint64_t> engineSerials{0};
}  // namespace

Engine::Engine(EngineOptions options) : previous_(g_current), serial_(++engineSerials) {
    g_current = this;
    clock_ = options.clock ? std::move(options.clock) : std::make_unique<SystemClock>();
    random_ = options.random ? std::move(options.random) : std::make_unique<SeededRandom>(options.seed);
    resources_ = std::make_unique<Resources>(options.resourcesDir);
    resources_->Scan();
    Layers::Load(*resources_);
    storage_ = std::make_unique<Storage>(options.dataDir);
    prefs_ = std::make_unique<Prefs>(options.dataDir);
    prefs_->Load();
    settings_ = std::make_unique<Settings>();
    if (!options.settingsFile.empty()) settings_->LoadFile(options.settingsFile);
    world_ = std::make_unique<World>(time_);
    scenes_ = std::make_unique<SceneManager>(*world_, *resources_);
    startRealTime_ = clock_->RealTime();
    // Installers come last because they may read what was built above, as one that looks up a
    // setting does.
    for (auto install : Installers()) install(*this);
}

Engine::~Engine() {
    Shutdown();
    scenes_.reset();
    world_.reset();
    // Services go last, newest first: components may use them until the world is gone.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        // The bump comes before the erase, so a kept GetService answer is already out of date when
        // the service is destroyed.
        ++serviceGeneration_;
        services_.erase(*it);
    }
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

void Engine::SetRandom(std::unique_ptr<Random> random) {
    if (random) random_ = std::move(random);
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    systems_.push_back(std::make_shared<System>(System{nextSystemId_, phase, std::move(fn)}));
    return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](auto& s) { return s->id == id; }),
                   systems_.end());
}

void Engine::RunSystems(FramePhase phase) {
    time_.phase = phase;
    // The phase's systems as they are when it begins: one may add or remove systems, itself
    // included. The list's storage is reused (a nested call takes a fresh one): this runs
    // several times a frame.
    std::vector<std::shared_ptr<System>> due = std::move(dueSystems_);
    due.clear();
    for (const auto& s : systems_)
        if (s->phase == phase) due.push_back(s);
    // The shared pointers keep a system alive while it runs even if it removes itself. A system
    // removed by an earlier one still runs this time, and an added one waits for the phase's next
    // run.
    for (const auto& s : due) {
        try {
            s->fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Engine system failed: ") + e.what());
        }
    }
    due.clear();
    dueSystems_ = std::move(due);
}

void Engine::RunFixedSteps() {
    time_.phase = FramePhase::FixedSteps;
    if (time_.timeScale <= 0) return;
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // A tiny tolerance keeps sums of binary-inexact deltas from losing a step.
    constexpr double kTolerance = 1e-9;
    const int cap = time_.maxFixedStepsPerFrame;
    int steps = 0;
    while (time_.fixedAccumulator + kTolerance >= step) {
        // A cap of 0 or less means no limit. With a cap of 3 and a step of 0.02 s, 0.1 s runs
        // three steps, then the remaining 0.04 s is dropped so the backlog can't grow from frame
        // to frame.
        if (cap > 0 && steps >= cap) {
            WarnDroppedTime(time_.fixedAccumulator);
            time_.fixedAccumulator = 0;
            break;
        }
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        ++steps;
        time_.inFixedStep = true;
        world_->RunFixedUpdates();
        RunSystems(FramePhase::FixedSteps);
        time_.inFixedStep = false;
        time_.phase = FramePhase::FixedSteps;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest.
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

// `dropWarned_` lets the first drop through: without it, one in the first second would be less
// than 1.0 from the initial 0 and go unlogged.
void Engine::WarnDroppedTime(double seconds) {
    // Once a second is enough to show a slow stretch without flooding the log.
    if (dropWarned_ && time_.unscaledTime - dropWarnedAt_ < 1.0) return;
    dropWarned_ = true;
    dropWarnedAt_ = time_.unscaledTime;
    Log::Warning(Format("Fixed steps fell behind: {0:0.###} s of game time dropped in frame {1}, past the cap of {2} "
                        "steps of {3} s a frame.",
                        seconds, time_.frameCount, time_.maxFixedStepsPerFrame, time_.fixedDeltaTime));
}

void Engine::Step(float dt) {
    if (shutDown_) return;
    Engine* saved = g_current;
    g_current = this;

    // 1 time
    time_.phase = FramePhase::Time;
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    // Moves the smoothed delta a fifth of the way to the new one: from 0.02, a delta of 0.03 gives
    // 0.016 + 0.006 = 0.022. Frame 1 has nothing to blend with and takes its delta as is.
    time_.smoothDeltaTime =
        time_.frameCount == 1 ? time_.deltaTime : 0.8f * time_.smoothDeltaTime + 0.2f * time_.deltaTime;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup = clock_->RealTime() - startRealTime_;

    RunSystems(FramePhase::HostMessages);  // 2
    RunSystems(FramePhase::Network);       // 3
    RunSystems(FramePhase::Input);         // 4
    time_.phase = FramePhase::FirstFrames;  // 5
    world_->RunFirstFrames();
    RunFixedSteps();  // 6
    time_.phase = FramePhase::Updates;  // 7
    world_->RunUpdates();
    time_.phase = FramePhase::Routines;  // 8
    world_->RunCalls();
    world_->RunRoutines();
    RunSystems(FramePhase::Animation);  // 9
    time_.phase = FramePhase::LateUpdates;  // 10
    world_->RunLateUpdates();
    time_.phase = FramePhase::EndOfFrame;  // 11
    world_->RunEndOfFrame();
    time_.phase = FramePhase::Destruction;  // 12
    world_->RunDestruction();
    time_.phase = FramePhase::SceneSwitch;  // 13
    scenes_->ProcessSwitch(time_.frameCount);
    RunSystems(FramePhase::InputClear);  // 14
    time_.phase = FramePhase::Idle;

    g_current = saved;
}

int Engine::Run(long long maxFrames, const std::atomic<bool>* stop) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long long frames = 0;
    while (!quitRequested_ && !(stop && stop->load()) && (maxFrames <= 0 || frames < maxFrames)) {
        const auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // The first frame has no earlier one to measure against, so it gets the nominal delta:
        // 1/60 s with the default target of -1.
        if (frames == 0 || dt <= 0) dt = targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 1.0f / 60.0f;
        Step(std::min(dt, kMaxLoopDelta));
        ++frames;
        const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
        // The deadline counts from the frame's start, so its work is part of the frame time; after
        // an overrun the sleep returns at once.
        const auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
    Shutdown();
    return 0;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    Engine* saved = g_current;
    g_current = this;
    SetApplicationPaused(true);
    world_->BroadcastApplicationQuit();
    world_->DestroyAll();
    // Saved after the quit hooks and the destruction, so preferences they change are included.
    if (!prefs_->Save()) Log::Warning("Preferences could not be saved at shutdown.");
    shutDown_ = true;
    g_current = saved;
}

void Engine::SetApplicationPaused(bool paused) {
    // A repeated state is not broadcast, so a game already paused gets no second pause from
    // Shutdown.
    if (paused == paused_) return;
    paused_ = paused;
    world_->BroadcastApplicationPause(paused);
}

void Engine::RaiseLowMemory() { world_->BroadcastLowMemory(); }

// --- Application ---

void Application::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
}
bool Application::IsPlaying() {
    Engine* e = Engine::Current();
    return e && !e->IsShutDown();
}
// Without an engine the getters for stored settings return the defaults of Engine's own fields,
// here -1.
int Application::TargetFrameRate() { return Engine::Current() ? Engine::Current()->targetFrameRate : -1; }
void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::Current()) e->targetFrameRate = fps;
}
bool Application::RunInBackground() { return Engine::Current() && Engine::Current()->runInBackground; }
void Application::SetRunInBackground(bool run) {
    if (Engine* e = Engine::Current()) e->runInBackground = run;
}
int Application::SleepTimeout() { return Engine::Current() ? Engine::Current()->sleepTimeout : -2; }
void Application::SetSleepTimeout(int value) {
    if (Engine* e = Engine::Current()) e->sleepTimeout = value;
}
std::string Application::PersistentDataPath() {
    Engine* e = Engine::Current();
    return e ? e->GetStorage().Folder() : std::string();
}

}  // namespace engine
