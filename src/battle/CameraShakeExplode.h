#pragma once
// The shake of an explosion: a decaying sine oscillation of the local position and rotation of
// the object that carries it ("CameraRoot", above the battle view's pivot). For now it is
// carried and can be started; explosions start it when they come.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace battle {

/// The battle view's explosion shake.
class CameraShakeExplode : public engine::Behaviour {
    LS_COMPONENT(CameraShakeExplode, engine::Behaviour)
public:
    bool vibrateOnAwake = false;
    engine::Vec3 startingShakeDistance;
    engine::Quat startingRotationAmount{0, 0, 0, 0};
    float shakeSpeed = 65.0f;
    float decreaseMultiplier = 0.4f;
    int numberOfShakes = 6;
    bool shakeContinuous = false;
    engine::Vec3 shakeDistance;
    engine::Quat rotationAmount{0, 0, 0, 0};
    float currentShakeSpeed = 0.0f;
    float currentDecrease = 0.0f;
    int shakesLeft = 0;
    engine::Vec3 restPosition;
    engine::Quat restRotation = engine::Quat::Identity();
    bool IsShaking = false;

    /// Shakes with the starting values.
    void StartShaking();
    /// Shakes with random amplitudes, speed, decay and count from the given bounds.
    void StartShakingRandom(float minDistance, float maxDistance, float minRotation, float maxRotation, float speed,
                            float multiplier, int number);
    /// Stops and puts the object back to its rest pose.
    void StopShaking();

protected:
    void Awake() override;

private:
    engine::Routine Shake();
    engine::RoutineHandle routine_;
};

}  // namespace battle
