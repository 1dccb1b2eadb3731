/*
 * Moves the main camera in LateUpdate between StartEffect and StopEffect. Arrival calls OnTimeOut
 * once, but the camera keeps following until the owner stops it.
 */
#include "src/battle/KillCamera.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(KillCamera, "battle.KillCamera") {
    t.Field("arriveWaitTime", &KillCamera::arriveWaitTime);
    t.Field("destOffset", &KillCamera::destOffset);
    t.Field("fovTarget", &KillCamera::fovTarget);
    t.Field("smoothCameraForward", &KillCamera::smoothCameraForward);
    t.Field("fovSmoothSpeed", &KillCamera::fovSmoothSpeed);
}

namespace {
constexpr float kArrived = 0.01f;
}  // namespace

void KillCamera::Start() {
    mainCamera = engine::Camera::Main();
    if (!mainCamera.Usable()) {
        engine::Log::Error("未指定主相机错误！");
        return;
    }
    // StartEffect may have run before Start; its effect must then stay enabled.
    if (!running_) SetEnabled(false);
}

void KillCamera::StartEffect() {
    engine::Log::Info("显示胜利击杀镜头！");
    arriveTimer = 0.0f;
    isTimeOut = false;
    running_ = true;
    SetEnabled(true);
}

void KillCamera::StopEffect() {
    engine::Log::Info("停止胜利击杀镜头！");
    running_ = false;
    SetEnabled(false);
}

void KillCamera::LateUpdate() {
    engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr || !running_) return;
    const float dt = engine::Time::DeltaTime();
    // Covers a share of the remaining gap: at speed 10 and a 0.02 s frame that is 0.2, so 60 goes
    // to 56 for a target of 40.
    camera->fieldOfView = engine::math::Lerp(camera->fieldOfView, fovTarget, fovSmoothSpeed * dt);
    engine::Transform* view = camera->GetTransform();
    const engine::Vec3 goal = destPoint + destOffset;
    view->SetPosition(engine::Vec3::Lerp(view->GetPosition(), goal, smoothCameraForward * dt));
    view->LookAt(destPoint);
    if (isTimeOut || engine::Vec3::Distance(goal, view->GetPosition()) >= kArrived) return;
    arriveTimer += dt;
    if (arriveTimer < arriveWaitTime) return;
    arriveTimer = arriveWaitTime;
    // Set before the callback, so a StartEffect called from inside it can clear the flag for a new
    // run.
    isTimeOut = true;
    OnTimeOut();
}

}  // namespace battle
