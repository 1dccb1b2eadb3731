#pragma once
// A headless driver for tests that play the game through its interface: it builds an engine,
// loads scenes, steps frames, acts on interface objects by path and reads what they show.
//
// The engine it builds: a FakeClock (advanced by every frame's delta), a SeededRandom, a
// FakeTransport for web requests, a DesktopHost, a fresh temporary data folder for
// preferences and storage (removed with the driver), the given resource root, and a
// LogCapture that sees everything logged while the driver lives.
//
// Rules:
// - Paths are exact names from a root, "Root/Child/Grandchild", over the loaded scenes and
//   then the persistent objects; inactive objects count. The first match in that order wins.
// - Every pointer action runs at phase 4 of one frame it steps, like real input, and delivers
//   straight to the object through its scene's UIEventSystem (so an overlay does not block
//   it). It fails, with the reason and nothing delivered, when the object is missing,
//   inactive in the hierarchy, or has no enabled click area (checked before the frame, when
//   no frame runs, and again at phase 4).
// - Click: press, release, click. Press: press or release only. Drag: press, drag start, the
//   delta in equal moves, drag end, release; it starts at the centre of the click area as the
//   camera for the object's layer sees it, so it needs such a camera and a delta longer than
//   the drag threshold. SetToggle clicks the toggle when its value differs. SetSlider sets the
//   value and delivers a drag end. TypeText types into an InputField (a line break submits).
// - PressKey taps a key through the input feed and steps one frame, in which GetKeyDown reads
//   true; Back() is the Escape key.
// - Reads never fail: LabelText/PlainText read the object's Label, else the first Label below
//   it (inactive ones included), and give "" without one; IsShown is "exists and active in
//   the hierarchy"; Dump describes a subtree for failure messages.
// - A step delta of 0 (the default argument) means the driver's frame delta.
// - Every fixed step runs, however long the frame (no cap per frame unless the options set
//   one), so a test stepping 0.25 s frames plays at full speed.
// Defaults: seed 1, frame delta 1/64 s (binary-exact), screen 1920 x 1080.
// Note: test files that include this should not use `using namespace engine;`, since
// `testing::` would then be ambiguous with GoogleTest's namespace.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace engine {
class DesktopHost;
class Engine;
class FakeClock;
class FakeTransport;
class GameObject;
class World;
}  // namespace engine

namespace engine::testing {

/// The outcome of a driver action.
struct ActionResult {
    /// True when the action was carried out.
    bool ok = true;
    /// Why it was not; empty on success.
    std::string reason;

    /// A success.
    static ActionResult Ok() { return {}; }
    /// A failure with its reason.
    static ActionResult Fail(std::string why) { return {false, std::move(why)}; }
    /// True on success.
    explicit operator bool() const { return ok; }
};

/// How to build a driver.
struct DriverOptions {
    /// Root of the resources loaded by name.
    std::string resourcesDir;
    /// Settings file; empty: none.
    std::string settingsFile;
    /// Seed of the engine's random source.
    std::uint64_t seed = 1;
    /// Delta of one frame in seconds when a step gives none.
    float frameDt = 1.0f / 64.0f;
    /// Screen width in pixels.
    int screenWidth = 1920;
    /// Screen height in pixels.
    int screenHeight = 1080;
    /// Cap of fixed steps per frame (`Time::SetMaxFixedStepsPerFrame`); 0: every step runs.
    int maxFixedStepsPerFrame = 0;
};

/// Plays the game headless for tests.
class Driver {
public:
    /// A driver over that resource root with the default options.
    explicit Driver(std::string resourcesDir);
    /// A driver built from options.
    explicit Driver(DriverOptions options);
    /// Shuts the engine down, then removes the data folder.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// The engine.
    Engine& GetEngine() { return *engine_; }
    /// Its world.
    World& GetWorld();
    /// Its clock.
    FakeClock& GetClock() { return *clock_; }
    /// Its web transport.
    FakeTransport& GetTransport() { return *transport_; }
    /// Its host.
    DesktopHost& GetHost() { return *host_; }
    /// Everything logged since the driver was made.
    LogCapture& GetLog() { return log_; }
    /// The temporary data folder.
    const std::filesystem::path& DataDir() const { return dataDir_; }
    /// The default frame delta.
    float FrameDt() const { return frameDt_; }

    /// Switches to a scene and steps two frames (the switch, then the Start hooks); false
    /// when the scene does not exist.
    bool LoadScene(std::string_view name);
    /// Runs `frames` frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0);
    /// Runs frames of `dt` until at least `seconds` have passed.
    void StepSeconds(float seconds, float dt = 0);
    /// Steps until `pred` holds (checked before the first frame and after each); false when
    /// it still does not after `maxFrames` frames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames, float dt = 0);

    /// The object at an exact path, inactive and persistent ones included; null when none.
    GameObject* Find(std::string_view path) const;

    /// Presses, releases and clicks the object.
    ActionResult Click(std::string_view path);
    /// Presses (true) or releases (false) the object.
    ActionResult Press(std::string_view path, bool pressed = true);
    /// Drags the object by `delta` pixels in `moves` equal moves.
    ActionResult Drag(std::string_view path, Vec2 delta, int moves = 1);
    /// Clicks the object's Toggle when its value is not `on`; fails when it stays wrong.
    ActionResult SetToggle(std::string_view path, bool on);
    /// Sets the object's Slider and ends a drag on it.
    ActionResult SetSlider(std::string_view path, float value);
    /// Types text at the end of the object's InputField.
    ActionResult TypeText(std::string_view path, std::string_view text);
    /// Taps a key in the next frame.
    ActionResult PressKey(KeyCode key);
    /// Taps the back key (Escape).
    ActionResult Back();

    /// The label text with its markup; "" without a label.
    std::string LabelText(std::string_view path) const;
    /// The label text without markup; "" without a label.
    std::string PlainText(std::string_view path) const;
    /// True when the object exists and is active in the hierarchy.
    bool IsShown(std::string_view path) const;
    /// The name shown by the object's Sprite; "" without one.
    std::string SpriteName(std::string_view path) const;
    /// One line per object of the subtree at `path` (everything when empty): name, active
    /// flags, components with click areas, label texts and sprite names.
    std::string Dump(std::string_view path = {}) const;

private:
    // The object at `path`, or null with the reason in `why`.
    GameObject* Resolve(std::string_view path, std::string& why) const;
    // The object, active and with an enabled click area; null with the reason.
    GameObject* Clickable(std::string_view action, std::string_view path, std::string& why) const;
    // Runs `fn` at phase 4 of one new frame; fails when it returns false (the target went away).
    ActionResult RunInFrame(std::string_view action, std::string_view path, std::function<bool()> fn);
    float Dt(float dt) const { return dt > 0 ? dt : frameDt_; }

    LogCapture log_;
    std::filesystem::path dataDir_;
    float frameDt_;
    FakeClock* clock_ = nullptr;
    std::shared_ptr<FakeTransport> transport_;
    std::shared_ptr<DesktopHost> host_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void()>> frameActions_;
};

}  // namespace engine::testing
