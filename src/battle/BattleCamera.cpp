/*
 * Keeps the battle view behind the player's role. ConnectPlayer builds the root, the pivot and the
 * anchors and hangs the camera from the pivot; until a pivot exists, LateUpdate does nothing. From
 * then on the role's state picks an anchor, a field of view and a touch sensitivity, and the
 * camera eases toward them. Touch and recoil change only the goal angles pivotYaw and pivotPitch,
 * which the pivot follows in LateUpdate, carrying the camera and the anchors with it. SavePoint
 * and RestorePoint bracket a time in which something else moves the camera.
 */
#include "src/battle/BattleCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/CameraShakeExplode.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/TransformUtil.h"

namespace battle {

LS_REGISTER_COMPONENT(BattleCamera, "battle.BattleCamera") {
    t.Field("pivotOffset", &BattleCamera::pivotOffset);
    t.Field("fixedCameraOffsetLeft", &BattleCamera::fixedCameraOffsetLeft);
    t.Field("fixedCameraOffsetRight", &BattleCamera::fixedCameraOffsetRight);
    t.Field("forwardOffset", &BattleCamera::forwardOffset);
    t.Field("touchSpeedX", &BattleCamera::touchSpeedX);
    t.Field("touchSpeedY", &BattleCamera::touchSpeedY);
    t.Field("mouseSenNormal", &BattleCamera::mouseSenNormal);
    t.Field("mouseSenAim1", &BattleCamera::mouseSenAim1);
    t.Field("mouseSenAim2", &BattleCamera::mouseSenAim2);
    t.Field("additionMouseSen", &BattleCamera::additionMouseSen);
    t.Field("yawMin", &BattleCamera::yawMin);
    t.Field("yawMax", &BattleCamera::yawMax);
    t.Field("pitchMin", &BattleCamera::pitchMin);
    t.Field("pitchMax", &BattleCamera::pitchMax);
    t.Field("pivotRotateSpeed", &BattleCamera::pivotRotateSpeed);
    t.Field("cameraMoveSpeed", &BattleCamera::cameraMoveSpeed);
    t.Field("cameraMoveSpeedRun", &BattleCamera::cameraMoveSpeedRun);
    t.Field("fovSmoothSpeed", &BattleCamera::fovSmoothSpeed);
    t.Field("fovDefault", &BattleCamera::fovDefault);
    t.Field("fovNormalAttack", &BattleCamera::fovNormalAttack);
    t.Field("fovSnipeAttack", &BattleCamera::fovSnipeAttack);
    t.Field("viewModelCamera", &BattleCamera::viewModelCamera);
}

// Looked up on each call instead of being stored, so callers follow the current battle UI and must
// handle null when there is none.
RolePlayer* BattleCamera::Player() const {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetRolePlayer() : nullptr;
}

// Smaller screens keep the factor 1. A diagonal of about 6.98 inches gives 6.98 / 4.656, roughly
// 1.5, so the same touch movement turns the view further there.
void BattleCamera::Start() {
    const float diagonal = core::GameHelper::LengthXY;
    if (diagonal > kReferenceDiagonal) screenSizeFactor = diagonal / kReferenceDiagonal;
}

// The four values of a state belong together: UpdateCameraPoint takes mode, field of view,
// sensitivity and speed from one view. A new PlayerState needs a case here, or it gets the
// fallback below the switch.
BattleCamera::StateView BattleCamera::ViewOf(PlayerState state) const {
    switch (state) {
        case PlayerState::Identity:
        case PlayerState::StandIdle:
        case PlayerState::StandIdle0:
        case PlayerState::CrouchIdle:
        case PlayerState::CrouchChangeWeapon:
        case PlayerState::CrouchChangeMag:
        case PlayerState::Death:
            return {CameraPointMode::Default, fovDefault, mouseSenNormal, cameraMoveSpeed};
        case PlayerState::AttackIdle1:
        case PlayerState::AttackIdle3:
        case PlayerState::AttackIdle4:
        case PlayerState::Attack1:
        case PlayerState::Attack3:
        case PlayerState::Attack4:
        case PlayerState::StandChangeWeapon:
            return {CameraPointMode::Aim, fovNormalAttack, mouseSenAim1, cameraMoveSpeed};
        case PlayerState::AttackIdle2:
        case PlayerState::Attack2:
            return {CameraPointMode::Aim, fovSnipeAttack, mouseSenAim2, cameraMoveSpeed};
        case PlayerState::Run:
            return {CameraPointMode::Default, fovDefault, mouseSenNormal, cameraMoveSpeedRun};
    }
    // For a state outside the cases, additionMouseSen is handed back to itself, so the sensitivity
    // of the previous state stays in force.
    return {CameraPointMode::Default, fovDefault, additionMouseSen, cameraMoveSpeed};
}

engine::GameObject* BattleCamera::GetDefaultAnchor() const {
    const RolePlayer* player = Player();
    if (player == nullptr) return nullptr;
    switch (player->FaceDirection()) {
        case DirType1::Right: return pointDefaultRight.Get();
        case DirType1::Left: return pointDefaultLeft.Get();
    }
    return nullptr;
}

engine::GameObject* BattleCamera::GetAimAnchor() const {
    const RolePlayer* player = Player();
    if (player == nullptr) return nullptr;
    switch (player->FaceDirection()) {
        case DirType1::Right: return pointAimRight.Get();
        case DirType1::Left: return pointAimLeft.Get();
    }
    return nullptr;
}

// Can be called again: a root, pivot or anchor that is still usable is kept, and only missing ones
// are created. Without a player or a camera on this object it stops before the pivot is made, so a
// first call that fails leaves IsConnected false.
void BattleCamera::ConnectPlayer() {
    RolePlayer* player = Player();
    if (player == nullptr) {
        engine::Log::Error("镜头未指定玩家错误！");
        return;
    }
    // Makes the next UpdateCameraPoint see a change of state and start easing, unless the role
    // really is in Identity.
    lastPlayerState = PlayerState::Identity;
    mainCamera = GetComponent<engine::Camera>();
    engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        engine::Log::Error("未指定主相机错误！");
        return;
    }
    camera->fieldOfView = fovDefault;
    if (!cameraRoot.Usable()) {
        engine::GameObject* root = engine::GameObject::Create("CameraRoot");
        root->AddComponent<CameraShakeExplode>();
        cameraRoot = root;
    }
    if (!cameraPivot.Usable()) cameraPivot = engine::GameObject::Create("CameraPivot", cameraRoot.Get());

    const engine::Transform* body = player->GetTransform();
    engine::Transform* pivot = cameraPivot->GetTransform();
    pivot->SetPositionAndRotation(body->GetPosition() + pivotOffset, body->GetRotation());
    const engine::Vec3 euler = pivot->GetEulerAngles();
    // The goal angles start at the pivot's present rotation; otherwise the first UpdatePivot would
    // begin swinging the view toward old angles.
    pivotPitch = euler.x;
    pivotYaw = euler.y;

    // The crosshair ray is cast from this camera, so it looks along the pivot's forward.
    engine::Transform* self = GetTransform();
    GetGameObject()->SetParent(cameraPivot.Get());
    // The camera must be turned before the anchors are placed, because both aim anchors are offset
    // along its forward direction.
    self->SetRotation(engine::Quat::LookRotation(pivot->Forward()));
    const engine::Vec3 own = self->GetEulerAngles();
    self->SetEulerAngles(engine::Vec3(own.x, own.y, 0.0f));

    const engine::Vec3 origin = body->GetPosition();
    // Anchors are placed in world space but are children of the pivot, so later they move and turn
    // with it. The offsets are added to the player's position as they are, without applying the
    // body's rotation.
    auto anchor = [&](engine::Handle<engine::GameObject>& slot, const char* name, const engine::Vec3& at) {
        if (slot.Usable()) return;
        engine::GameObject* point = engine::GameObject::Create(name, cameraPivot.Get());
        point->GetTransform()->SetPosition(at);
        slot = point;
    };
    anchor(pointDefaultLeft, "CameraPointDefaultLeft", origin + fixedCameraOffsetLeft);
    // Needs the default anchor of the same side to exist already. With the default offsets and a
    // forward of (0, 0, 1), the left default anchor sits at (0.5, 1.7, -3) from the player and the
    // aim anchor at (0.5, 1.7, -2), one unit closer.
    anchor(pointAimLeft, "CameraPointAimLeft",
           pointDefaultLeft->GetTransform()->GetPosition() + self->Forward() * forwardOffset);
    anchor(pointDefaultRight, "CameraPointDefaultRight", origin + fixedCameraOffsetRight);
    anchor(pointAimRight, "CameraPointAimRight",
           pointDefaultRight->GetTransform()->GetPosition() + self->Forward() * forwardOffset);

    cameraMode = CameraPointMode::Default;
    targetPoint = GetDefaultAnchor();
    // The camera jumps to its first anchor instead of easing in from wherever it stood.
    if (const engine::GameObject* target = targetPoint.Get()) self->SetPosition(target->GetTransform()->GetPosition());
    isMoving = false;
}

void BattleCamera::LateUpdate() {
    if (!effectOn_ || !cameraPivot.Usable()) return;
    const float dt = engine::Time::DeltaTime();
    UpdateCameraPoint(dt);
    UpdatePivot(dt);
}

// Eases the camera and its zoom toward the view of the current state. The anchor is picked only
// when the state changes or a refresh is forced; once both goals are reached, the frames in
// between return early.
void BattleCamera::UpdateCameraPoint(float dt) {
    const RolePlayer* player = Player();
    engine::Camera* camera = mainCamera.Get();
    if (player == nullptr || camera == nullptr) return;
    const PlayerState state = player->currentState;
    const StateView view = ViewOf(state);
    // Written on every frame, before the early return, because RotatePivotByTouch reads it as the
    // sensitivity of the current state.
    additionMouseSen = view.sensitivity;
    if (state != lastPlayerState || forceRefresh) {
        cameraMode = view.mode;
        lastPlayerState = state;
        targetPoint = view.mode == CameraPointMode::Aim ? GetAimAnchor() : GetDefaultAnchor();
        isMoving = true;
        forceRefresh = false;
    } else if (!isMoving) {
        return;
    }
    // Comes before the anchor test, so the zoom goes on even without an anchor. Going from 60 to
    // 30 at speed 10 and a frame of 0.02 s, the factor is 0.2: 60, 54, 49.2 and so on.
    camera->fieldOfView = engine::math::Lerp(camera->fieldOfView, view.fov, fovSmoothSpeed * dt);
    const engine::GameObject* target = targetPoint.Get();
    if (target == nullptr) return;
    engine::Transform* self = GetTransform();
    const engine::Vec3 goal = target->GetTransform()->GetPosition();
    self->SetPosition(engine::Vec3::Slerp(self->GetPosition(), goal, view.moveSpeed * dt));
    if (self->GetPosition() == goal && camera->fieldOfView == view.fov) isMoving = false;
}

void BattleCamera::UpdatePivot(float dt) {
    const RolePlayer* player = Player();
    if (player == nullptr) return;
    engine::Transform* pivot = cameraPivot->GetTransform();
    // The position follows the player at once, while only the rotation is eased; easing both would
    // let the player drift within the view.
    pivot->SetPosition(player->GetTransform()->GetPosition() + pivotOffset);
    const engine::Quat goal = engine::Quat::Euler(pivotPitch, pivotYaw, 0.0f);
    float rate = pivotRotateSpeed;
    // Used up by a single frame: with speed 15 and a frame of 0.02 s the factor is 0.6 instead of
    // 0.3, so a recoil kick shows faster than a touch turn.
    if (fastRotateOnce) {
        rate *= 2.0f;
        fastRotateOnce = false;
    }
    pivot->SetRotation(engine::Quat::Slerp(pivot->GetRotation(), goal, rate * dt));
}

float BattleCamera::TouchScale(float opSensitive) const {
    const float s = opSensitive + 0.5f;
    return s == 1.0f ? 1.0f : s * 1.5f * screenSizeFactor;
}

void BattleCamera::ClampPivot() {
    pivotYaw = core::TransformUtil::ClampAngle(pivotYaw, yawMin, yawMax);
    pivotPitch = core::TransformUtil::ClampAngle(pivotPitch, pitchMin, pitchMax);
}

void BattleCamera::RotatePivotByTouch(const engine::Vec2& delta) {
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    // Falls back to the middle setting 0.5 when no role record is loaded, which TouchScale turns
    // into exactly 1.
    const float setting = archive != nullptr && archive->RoleData() != nullptr ? archive->RoleData()->OpSensitive : 0.5f;
    const float k = TouchScale(setting);
    // At setting 0.5, a movement of 10 along x adds 1 * 1 * (10 * 0.1) = 1 degree in the normal
    // view and 0.4 degrees at the sniper sensitivity 0.4.
    pivotYaw += additionMouseSen * k * (delta.x * touchSpeedX);
    pivotPitch -= additionMouseSen * k * (delta.y * touchSpeedY);
    ClampPivot();
}

// The angles are degrees added directly, without sensitivity or screen scaling, so a kick is
// equally strong in every state. It shares the touch limits.
void BattleCamera::RotatePivotByShot(const engine::Vec2& angles) {
    pivotYaw += angles.x;
    pivotPitch -= angles.y;
    ClampPivot();
    fastRotateOnce = true;
}

void BattleCamera::SavePoint() {
    hasSavedPoint = true;
    savedPosition = GetTransform()->GetPosition();
    savedRotation = GetTransform()->GetRotation();
}

void BattleCamera::RestorePoint() {
    if (!hasSavedPoint) return;
    GetTransform()->SetPositionAndRotation(savedPosition, savedRotation);
    // The saved point may no longer match the role's state or side, so the next update picks the
    // anchor anew and eases from the restored place.
    forceRefresh = true;
    hasSavedPoint = false;
}

void BattleCamera::StartEffect() {
    engine::Log::Info("显示战斗镜头！");
    effectOn_ = true;
    if (engine::Camera* hand = viewModelCamera.Get()) hand->SetEnabled(true);
}

void BattleCamera::StopEffect() {
    engine::Log::Info("停止战斗镜头！");
    // Stops the per-frame work only. Touch and recoil can still change the goal angles meanwhile,
    // and the pivot eases to them after StartEffect.
    effectOn_ = false;
    // Bullet time and the close-ups move this camera elsewhere: no weapon floats in their view.
    if (engine::Camera* hand = viewModelCamera.Get()) hand->SetEnabled(false);
}

}  // namespace battle
