#pragma once
// The recoil of a shot: a small kick of the battle view's pitch, taken back in part a tenth of
// a second later. A shot within that time applies the pending recovery before its own kick.

#include "engine/Component.h"
#include "engine/Math.h"

namespace battle {

/// The battle view's recoil shake (the camera manager's ShotShake).
class CameraShakeShot : public engine::Behaviour {
    LS_COMPONENT(CameraShakeShot, engine::Behaviour)
public:
    /// The kick handed to the battle view; only y is set.
    engine::Vec2 kickAngle;
    /// The recovery handed to it at the end.
    engine::Vec2 recoverAngle;
    /// Seconds between kick and recovery.
    float shakeDuration = 0.1f;
    float shakeTimer = 0.0f;
    /// A kick awaits its recovery.
    bool IsShaking = false;

    /// Kicks by `angle` degrees and takes back `recover` of it later.
    void StartShaking(float angle, float recover);
    /// Applies the recovery now.
    void StopShake();

protected:
    void Update() override;

private:
    void Shake(float angle, float recover);
};

}  // namespace battle
