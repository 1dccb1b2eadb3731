/*
 * Moves the main camera to a stored pose and field of view in one step. The pose has to be given
 * before StartEffect; StopEffect only switches the component off and leaves the camera as it
 * stands.
 */
#include "src/battle/EnemyPoseCamera.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(EnemyPoseCamera, "battle.EnemyPoseCamera") {}

void EnemyPoseCamera::SetNavPoseCamera(const NavPoseCamera* pose) {
    if (pose != nullptr)
        pose_ = *pose;
    else
        pose_.reset();
}

void EnemyPoseCamera::Start() {
    m_Camera = engine::Camera::Main();
    if (!m_Camera.Usable()) {
        engine::Log::Error("未指定主相机错误！");
        return;
    }
    // A close-up begun before Start ran has set running_ and stays enabled; otherwise the
    // component is off until StartEffect.
    if (!running_) SetEnabled(false);
}

void EnemyPoseCamera::StartEffect() {
    engine::Log::Info("显示BOSS特写镜头！");
    const engine::Transform* at = pose_ ? pose_->cameraTransform.Get() : nullptr;
    if (at == nullptr) {
        engine::Log::Error("未设定敌人特效镜头相关信息错误！");
        return;
    }
    // StartEffect may run before Start has found the camera.
    if (!m_Camera.Usable()) m_Camera = engine::Camera::Main();
    if (engine::Camera* camera = m_Camera.Get()) {
        camera->fieldOfView = pose_->cameraFov;
        camera->GetTransform()->SetPositionAndRotation(at->GetPosition(), at->GetRotation());
    }
    running_ = true;
    SetEnabled(true);
}

void EnemyPoseCamera::StopEffect() {
    engine::Log::Info("停止BOSS特写镜头！");
    running_ = false;
    SetEnabled(false);
}

}  // namespace battle
