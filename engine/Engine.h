#pragma once
// The engine: owns the world and the services, and runs frames.
//
// Frame order (one call of Step):
//   1 time; 2 host messages; 3 network completions; 4 input and interface events;
//   5 first frames (Start); 6 fixed steps (fixed updates, each followed by a physics step);
//   7 updates; 8 repeating calls, then routines; 9 navigation, animators, particles;
//   10 late updates; 11 end-of-frame routines; 12 destruction; 13 scene switch;
//   14 input flags cleared, a pending quit ends the loop.
// Phases 2, 3, 4, 6 (physics), 9 and 14 call the systems added for them, in add order.
//
// Rules:
// - Step(dt) runs one frame with the unscaled delta dt as given (tests); the desktop loop
//   caps the delta at 1/3 s and paces to the target frame rate.
// - Shutdown (window close, SIGTERM, the end of --frames): application pause(true), quit,
//   destruction of every object (persistent ones too), then the preferences are saved.
// - Only one engine is current at a time; the static facades (Time, GameObject::Find, ...)
//   read the current one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

class Prefs;
class Resources;
class SceneManager;
class Settings;
class Storage;
class World;

/// How to build an engine.
struct EngineOptions {
    /// Root of the resources loaded by name.
    std::string resourcesDir;
    /// The application's private storage (preferences and saved files).
    std::string dataDir;
    /// Settings file; empty: none (tests set values in code).
    std::string settingsFile;
    /// Clock; null: the system clock.
    std::unique_ptr<Clock> clock;
    /// Random source; null: a seeded one with `seed`.
    std::unique_ptr<Random> random;
    std::uint64_t seed = 0;
};

/// The running engine.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine (the last one made and not yet destroyed), or null.
    static Engine* Current();

    World& GetWorld() { return *world_; }
    TimeState& GetTime() { return time_; }
    Clock& GetClock() { return *clock_; }
    Random& GetRandom() { return *random_; }
    /// Replaces the random source (tests script it).
    void SetRandom(std::unique_ptr<Random> random);
    Resources& GetResources() { return *resources_; }
    Storage& GetStorage() { return *storage_; }
    Prefs& GetPrefs() { return *prefs_; }
    Settings& GetSettings() { return *settings_; }
    SceneManager& GetScenes() { return *scenes_; }

    /// Runs one frame with unscaled delta `dt`.
    void Step(float dt);
    /// The desktop loop: frames paced to the target frame rate until a quit is requested,
    /// `stop` turns true, or `maxFrames` (> 0) frames ran; then Shutdown. Returns the exit code.
    int Run(long long maxFrames, const std::atomic<bool>* stop = nullptr);
    /// Closes the game the way a player closing it would (see the rules above). Idempotent.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    /// Asks the loop to end after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Adds a system run in `phase` (one of 2, 3, 4, 6, 9, 14); returns an id.
    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    /// A per-engine service of type T (a module's state), or null when none was added.
    template <class T>
    T* GetService() const {
        // The last answer per type, good while the same engine's services stand as they were:
        // some services are read many times a frame, and the map hashes the type's name.
        struct Slot {
            std::uint64_t serial = 0;
            std::uint64_t generation = 0;
            T* service = nullptr;
        };
        static Slot slot;
        if (slot.serial == serial_ && slot.generation == serviceGeneration_) return slot.service;
        auto it = services_.find(std::type_index(typeid(T)));
        T* found = it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
        slot = {serial_, serviceGeneration_, found};
        return found;
    }
    /// Adds (or replaces) the service of type T; it lives until the engine is destroyed,
    /// after the world.
    template <class T>
    T& AddService(std::shared_ptr<T> service) {
        T& ref = *service;
        ++serviceGeneration_;
        services_[std::type_index(typeid(T))] = std::move(service);
        serviceOrder_.push_back(std::type_index(typeid(T)));
        return ref;
    }

    /// Registers a function run by every engine at construction, after its world exists:
    /// engine modules install their systems and services this way (see LS_ENGINE_MODULE).
    static bool AddModuleInstaller(void (*install)(Engine&));

    /// Sends the application's pause or resume to every component.
    void SetApplicationPaused(bool paused);
    /// True while the application is paused (focus lost).
    bool ApplicationPaused() const { return paused_; }
    /// Raises the low-memory hook on every component.
    void RaiseLowMemory();

    // Stored application settings.
    int targetFrameRate = -1;
    bool runInBackground = false;
    int sleepTimeout = -2;  // -1 never sleep, -2 system setting

private:
    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void WarnDroppedTime(double seconds);

    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    Engine* previous_ = nullptr;
    TimeState time_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::shared_ptr<System>> systems_;
    std::vector<std::shared_ptr<System>> dueSystems_;  // RunSystems' reused list
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;
    // Tell GetService's kept answers apart: one serial per engine ever made, and a generation
    // bumped whenever a service is added or removed.
    const std::uint64_t serial_;
    std::uint64_t serviceGeneration_ = 1;
    int nextSystemId_ = 1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool paused_ = false;
    double startRealTime_ = 0;
    bool dropWarned_ = false;   // a drop of fixed-step time was logged ...
    double dropWarnedAt_ = 0;  // ... at this unscaled time
};

/// Static access to the application-level state of the current engine.
class Application {
public:
    /// Ends the loop after the current frame.
    static void Quit();
    /// True while an engine runs frames.
    static bool IsPlaying();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    /// -1: never sleep; -2: the system's setting.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    /// The private storage folder.
    static std::string PersistentDataPath();
};

}  // namespace engine

#define LS_MODULE_CONCAT2_(a, b) a##b
#define LS_MODULE_CONCAT_(a, b) LS_MODULE_CONCAT2_(a, b)
/// Defines a module installer run by every engine at construction:
///     LS_ENGINE_MODULE(Physics) { engine.AddService(...); engine.AddSystem(...); }
#define LS_ENGINE_MODULE(Name)                                                                   \
    static void LS_MODULE_CONCAT_(LsInstallModule_, Name)(::engine::Engine & engine);            \
    [[maybe_unused]] static const bool LS_MODULE_CONCAT_(lsModuleRegistered_, Name) =            \
        ::engine::Engine::AddModuleInstaller(&LS_MODULE_CONCAT_(LsInstallModule_, Name));        \
    static void LS_MODULE_CONCAT_(LsInstallModule_, Name)([[maybe_unused]] ::engine::Engine & engine)
