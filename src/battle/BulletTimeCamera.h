#pragma once
// The bullet-time shot: a killing shot replayed in slow motion. A special bullet flies from the
// muzzle of the weapon that fired to the hit point, and the main camera follows it through a
// list of steps, each with its own time scale, anchor, field of view and easing. On arrival the
// hit effect plays and the enemy dies; a few seconds after the last step normal time returns
// and the owner is called back.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/TemplateRef.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/WeaponBulletPlayer.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace battle {

/// One step of the shot.
struct BulletTimeData {
    LS_RECORD(BulletTimeData)
public:
    bool isCameraFixedPos = true;
    bool isCameraInstPos = false;
    bool isCameraLookAt = false;
    /// The engine's time scale during the step.
    float flyTimeScale = 1.0f;
    /// The step's camera anchor (set by SetData).
    engine::Handle<engine::GameObject> cameraOffset;
    float fovDefault = 40.0f;
    float smoothCameraFOV = 5.0f;
    float smoothCameraForward = 120.0f;
    /// Distance from the muzzle at which the step ends.
    float flyDistance = 1.0f;
    float FlyDistancePassed = 0.0f;
    bool IsFinished = false;

    void ResetStep() {
        IsFinished = false;
        FlyDistancePassed = 0.0f;
    }
};

/// The bullet of the shot: a warhead and one camera anchor per step.
class WeaponBulletBulletTime : public WeaponBulletBase {
    LS_COMPONENT(WeaponBulletBulletTime, WeaponBulletBase)
public:
    using BulletDeadDelegate = engine::Callback<>;

    /// Called when the warhead arrives.
    BulletDeadDelegate OnDead;
    /// The moving, visible part.
    engine::Handle<engine::GameObject> BulletWarhead;
    /// World units per second of scaled time.
    float bulletFlySpeed = 100.0f;
    /// One camera anchor per step.
    std::vector<engine::Handle<engine::GameObject>> goCameras;
    bool isFlying = false;
    engine::Vec3 TargetPoint;

    void Shot();
    void Death();
    /// Where the warhead is (the bullet's own position without one).
    engine::Vec3 WarheadPosition() const;

protected:
    void Update() override;
};

/// The bullet-time view.
class BulletTimeCamera : public engine::Behaviour {
    LS_COMPONENT(BulletTimeCamera, engine::Behaviour)
public:
    using OnTimeOutDelegate = engine::Callback<>;

    /// Called when the shot ends; set by the owner (replacing the earlier handler).
    OnTimeOutDelegate OnTimeOut;
    engine::TemplateRef goBulletPrefab;
    std::vector<BulletTimeData> bulletTimeSteps;
    /// Seconds of the last step's scaled time after it finished.
    float waitKilledTime = 3.0f;
    float waitTimer = 0.0f;
    bool isTimeOut = false;
    engine::Handle<engine::Camera> mainCamera;
    /// The instance of goBulletPrefab, "BulletTimeRoot".
    engine::Handle<engine::GameObject> BulletRoot;
    /// The kill being shown.
    RoleNavData KillInfo;
    engine::Vec3 BirthPosition;
    engine::Quat BirthRotation = engine::Quat::Identity();
    /// An empty object at the hit point, riding with the hit object.
    engine::Handle<engine::GameObject> TargetAnchor;
    /// Index of the current step among the steps that have an anchor.
    int StepIndex = 0;

    /// Prepares the shot for a kill.
    void SetData(const RoleNavData& data);
    /// The kill last prepared.
    const RoleNavData& Data() const { return KillInfo; }
    void StartEffect();
    /// Stops the view; a shot that has not ended gets normal time back.
    void StopEffect();
    /// The current step; null when no step has an anchor.
    BulletTimeData* BulletStepData();
    bool HasNextStep() const;
    void NextStep();
    /// Normal time, the shot over, the owner called.
    void EndBulletTime();
    /// Runs `action` after `seconds` of scaled time (at the end of this frame for none).
    void DelayDoAction(std::function<void()> action, float seconds);
    /// The bullet of BulletRoot, or null.
    WeaponBulletBulletTime* Bullet() const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void EnterStep(int index);
    void OnBulletArrived();
    engine::Routine DelayRoutine(std::function<void()> action, float seconds);
    float TotalDistance() const;

    // Steps that have an anchor, in order; a shot runs only through these.
    std::vector<int> usableSteps_;
    bool running_ = false;
    bool shotOpen_ = false;
};

}  // namespace battle
