#pragma once
// Frame time values, read through the static `Time` facade of the running engine.
//
// Rules:
// - DeltaTime is the scaled delta; inside a fixed update it reads the fixed delta.
// - SmoothDeltaTime = 0.8 · previous + 0.2 · scaled delta (the first frame takes its own scaled
//   delta), so what turns by it slows in bullet time and stops in a pause.
// - The time scale is clamped to [0, 100].
// - The fixed delta is 0.02 s; each whole fixed delta of scaled time gives one fixed step, none
//   at scale 0. At most MaxFixedStepsPerFrame steps run a frame (default 8, a guard against a
//   spiral of ever longer frames); the rest of that frame's time is dropped, with a warning at
//   most once a second (of unscaled time). A cap of 0 or less runs every step, as the test
//   driver and the test fixtures do.
// - Time bases: tweens run on unscaled time by default, so the interface moves on in a pause;
//   `ui::MoveTo` runs on scaled time by default, so its move stops with the game. Both take an
//   explicit flag for the other base (`Tween::unscaledTime`, MoveTo's `unscaledTime`).

namespace engine {

/// The frame phases, in the order one frame runs them.
enum class FramePhase {
    Idle = 0,
    Time = 1,          // time values advance
    HostMessages = 2,  // native messages from the host
    Network = 3,       // web and UDP completions
    Input = 4,         // input sampling and interface events
    FirstFrames = 5,   // Start of newly eligible components
    FixedSteps = 6,    // fixed updates, each followed by a physics step
    Updates = 7,       // Update
    Routines = 8,      // repeating calls, then routines
    Animation = 9,     // navigation, animators, particles, tweens' siblings
    LateUpdates = 10,  // LateUpdate (cameras follow)
    EndOfFrame = 11,   // end-of-frame routines
    Destruction = 12,  // objects destroyed during the frame
    SceneSwitch = 13,  // pending scene load
    InputClear = 14,   // input flags cleared; a pending quit ends the loop
};

/// The time values of one engine.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
    int maxFixedStepsPerFrame = 8;
    FramePhase phase = FramePhase::Idle;
};

/// Static access to the running engine's time values.
class Time {
public:
    /// Scaled delta of this frame (the fixed delta inside a fixed update).
    static float DeltaTime();
    /// Unscaled delta of this frame.
    static float UnscaledDeltaTime();
    /// Smoothed scaled delta.
    static float SmoothDeltaTime();
    /// Sum of scaled deltas.
    static double GetTime();
    /// Sum of unscaled deltas.
    static double UnscaledTime();
    /// Real seconds since start, from the engine's clock.
    static double RealtimeSinceStartup();
    /// Frames run so far (the current frame's number while it runs, from 1).
    static long long FrameCount();
    static float TimeScale();
    /// Sets the time scale, clamped to [0, 100].
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    /// Most fixed steps run in one frame; 0 or less means no cap.
    static int MaxFixedStepsPerFrame();
    /// Sets the cap of fixed steps per frame (0 or less: every step runs).
    static void SetMaxFixedStepsPerFrame(int steps);
    /// True inside a fixed update pass.
    static bool InFixedStep();
    /// The phase of the frame now running.
    static FramePhase Phase();

    /// The state read by the statics (the current engine's).
    static TimeState& State();
};

}  // namespace engine
