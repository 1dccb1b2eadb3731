/*
 * Forwards each static call to the TimeState that State() picks, so no second copy has to be kept
 * in step and a setter's effect shows at the next read.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

// Returns a reference so that setters write in place; without an engine, values set stay in the
// fallback between calls.
TimeState& Time::State() {
    static TimeState fallback;  // when no engine runs (plain unit tests)
    Engine* e = Engine::Current();
    return e ? e->GetTime() : fallback;
}

// With the default settings a fixed step reads 0.02 here, whatever the frame's own delta is.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return State().smoothDeltaTime; }
double Time::GetTime() { return State().inFixedStep ? State().fixedTime : State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
long long Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::clamp(scale, 0.0f, 100.0f); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) {
    // Zero, negative and NaN deltas are ignored and the former one stays.
    if (dt > 0) State().fixedDeltaTime = dt;
}
int Time::MaxFixedStepsPerFrame() { return State().maxFixedStepsPerFrame; }
void Time::SetMaxFixedStepsPerFrame(int steps) { State().maxFixedStepsPerFrame = steps; }
bool Time::InFixedStep() { return State().inFixedStep; }
FramePhase Time::Phase() { return State().phase; }

}  // namespace engine
