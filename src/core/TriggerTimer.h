#pragma once
// A one-shot delay on an object: once started it counts scaled frame time and, in the first
// frame in which the count reaches `triggerTime`, stops and raises OnTriggerDone. It follows
// the time scale, so it stands still while the game is paused with scale 0, and it only counts
// while its object is active.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace core {

/// Subscribers of a finished delay: (target object, the timer's own object).
using TriggerDoneDelegate = engine::Event<engine::GameObject*, engine::GameObject*>;

/// A one-shot delay that calls back when it has run out.
class TriggerTimer : public engine::Behaviour {
    LS_COMPONENT(TriggerTimer, engine::Behaviour)
public:
    /// Raised with (target, own object) when the delay has run out or FireTrigger is called.
    TriggerDoneDelegate OnTriggerDone;
    /// The delay in seconds.
    float triggerTime = 10.0f;

    /// Starts (or restarts) counting from 0 with the current delay and target.
    void RunTrigger();
    /// Sets the delay, then starts.
    void RunTrigger(float time);
    /// Sets the target and the delay, then starts.
    void RunTrigger(engine::GameObject* target, float time);
    /// Stops and resets the count; nothing is raised.
    void StopTrigger();
    /// Stops, resets the count, then raises OnTriggerDone.
    void FireTrigger();

    /// Seconds counted since the start.
    float GetElapsed() const { return m_Elapsed; }
    /// True while the timer counts.
    bool IsRunning() const { return m_IsRunning; }
    /// The object handed to the subscribers (null when none or destroyed).
    engine::GameObject* GetTarget() const { return m_Target.Get(); }

protected:
    void Update() override;

private:
    float m_Elapsed = 0.0f;
    bool m_IsRunning = false;
    engine::Handle<engine::GameObject> m_Target;
};

}  // namespace core
