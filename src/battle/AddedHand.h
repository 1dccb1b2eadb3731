#pragma once
// A hand point of an enemy that carries one weapon and delays its shots: a fire command arms
// the hand, and once the hand's delay has passed it calls the mounted weapon back.

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle {

/// An enemy's weapon hand with its fire delay.
class AddedHand : public engine::Behaviour {
    LS_COMPONENT(AddedHand, engine::Behaviour)
public:
    using OnDelayDoneDelegate = engine::Event<engine::GameObject*>;

    /// The fire callback of the mounted weapon, with the hand's object.
    OnDelayDoneDelegate OnDelayDone;
    /// Seconds between the fire command and the shot (set on the hand).
    float fireDelayTime = 0.0f;
    /// Values the animation may set.
    float floatValue = 0.0f;
    bool boolValue = false;

    void SetFloatValue(float value) { floatValue = value; }
    void SetBoolValue(bool value) { boolValue = value; }
    /// Time counted since the fire command.
    float RunningTimer() const { return m_RunningTimer; }
    /// A delayed shot is armed.
    bool IsRun() const { return isRun_; }
    /// Arms the delay; it is counted from the next frame.
    void RunDelay();

protected:
    void Update() override;

private:
    float m_RunningTimer = 0.0f;
    bool isRun_ = false;
    long long armedFrame_ = -1;
};

}  // namespace battle
