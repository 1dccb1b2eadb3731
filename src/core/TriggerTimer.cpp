/*
 * Counts frame time towards triggerTime and raises OnTriggerDone once. The RunTrigger overloads
 * chain down to the plain one, which zeroes the count.
 */
#include "src/core/TriggerTimer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(TriggerTimer, "core.TriggerTimer") {
    t.Field("triggerTime", &TriggerTimer::triggerTime);
}

void TriggerTimer::RunTrigger() {
    m_Elapsed = 0.0f;
    m_IsRunning = true;
}

// Keeps the target of an earlier call.
void TriggerTimer::RunTrigger(float time) {
    triggerTime = time;
    RunTrigger();
}

void TriggerTimer::RunTrigger(engine::GameObject* target, float time) {
    m_Target = target;
    RunTrigger(time);
}

void TriggerTimer::StopTrigger() {
    m_IsRunning = false;
    m_Elapsed = 0.0f;
}

void TriggerTimer::FireTrigger() {
    // Stopped first, so a subscriber may start the timer again.
    StopTrigger();
    OnTriggerDone.Raise(m_Target.Get(), GetGameObject());
}

void TriggerTimer::Update() {
    if (!m_IsRunning) return;
    m_Elapsed += engine::Time::DeltaTime();
    // A delay of 0 or less fires in the first Update after the start.
    if (triggerTime <= m_Elapsed) FireTrigger();
}

}  // namespace core
