#pragma once
// The player's view during a battle: an over-the-shoulder camera that hangs from a pivot
// above the player and eases between four anchors (default or aiming, left or right of the
// player) and three fields of view, by what the player's role is doing. The look pad turns the
// pivot by touch and the recoil shake by small kicks; the camera manager switches the view off
// while a close-up plays and restores it afterwards.

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/RolePlayer.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace battle {

/// The kind of anchor in use.
enum class CameraPointMode { Identity = 0, Default = 1, Aim = 2 };

/// The over-the-shoulder battle view (on the main camera's object).
class BattleCamera : public engine::Behaviour {
    LS_COMPONENT(BattleCamera, engine::Behaviour)
public:
    /// The screen diagonal in inches above which touches are scaled up.
    static constexpr float kReferenceDiagonal = 4.656448f;

    CameraPointMode cameraMode = CameraPointMode::Identity;
    PlayerState lastPlayerState = PlayerState::Identity;
    engine::Handle<engine::GameObject> cameraPivot;
    engine::Vec3 pivotOffset{0.0f, 1.0f, 0.0f};
    engine::Vec3 fixedCameraOffsetLeft{0.5f, 1.7f, -3.0f};
    engine::Handle<engine::GameObject> pointDefaultLeft;
    engine::Handle<engine::GameObject> pointAimLeft;
    engine::Vec3 fixedCameraOffsetRight{-0.8f, 1.7f, -3.0f};
    engine::Handle<engine::GameObject> pointDefaultRight;
    engine::Handle<engine::GameObject> pointAimRight;
    float forwardOffset = 1.0f;
    /// Still easing toward the anchor or the field of view.
    bool isMoving = false;
    engine::Handle<engine::GameObject> targetPoint;
    engine::Handle<engine::Camera> mainCamera;
    /// The camera that draws the weapon in hand over this view; on only while this view is.
    engine::Handle<engine::Camera> viewModelCamera;
    /// The next pivot easing runs at double speed.
    bool fastRotateOnce = false;
    /// Goal yaw and pitch of the pivot, degrees.
    float pivotYaw = 0.0f;
    float pivotPitch = 0.0f;
    float touchSpeedX = 0.1f;
    float touchSpeedY = 0.08f;
    float mouseSenNormal = 1.0f;
    float mouseSenAim1 = 0.8f;
    float mouseSenAim2 = 0.4f;
    float additionMouseSen = 1.0f;
    float screenSizeFactor = 1.0f;
    float yawMin = -60.0f;
    float yawMax = 60.0f;
    float pitchMin = -30.0f;
    float pitchMax = 30.0f;
    float pivotRotateSpeed = 15.0f;
    float cameraMoveSpeed = 15.0f;
    float cameraMoveSpeedRun = 2.0f;
    float fovSmoothSpeed = 10.0f;
    float fovDefault = 60.0f;
    float fovNormalAttack = 30.0f;
    float fovSnipeAttack = 10.0f;
    /// Pick the anchor again on the next frame even if the state did not change.
    bool forceRefresh = false;
    bool hasSavedPoint = false;
    engine::Vec3 savedPosition;
    engine::Quat savedRotation = engine::Quat::Identity();

    /// Builds the view around the player's role.
    void ConnectPlayer();
    /// The pivot exists.
    bool IsConnected() const { return cameraPivot.Usable(); }
    /// Look by touch: the touch movement of the frame.
    void RotatePivotByTouch(const engine::Vec2& delta);
    /// Recoil kick.
    void RotatePivotByShot(const engine::Vec2& angles);
    void SavePoint();
    void RestorePoint();
    void StartEffect();
    void StopEffect();
    /// The per-frame work runs.
    bool IsEffectOn() const { return effectOn_; }
    /// The root above the pivot; carries the explosion shake.
    engine::GameObject* CameraRoot() const { return cameraRoot.Get(); }
    void SetCameraRoot(engine::GameObject* root) { cameraRoot = root; }
    /// The anchor on the side the player faces.
    engine::GameObject* GetDefaultAnchor() const;
    engine::GameObject* GetAimAnchor() const;

    /// What the view does in a player state.
    struct StateView {
        CameraPointMode mode;
        float fov;
        float sensitivity;
        float moveSpeed;
    };
    StateView ViewOf(PlayerState state) const;
    /// The touch scale for a sensitivity setting.
    float TouchScale(float opSensitive) const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void UpdateCameraPoint(float dt);
    void UpdatePivot(float dt);
    void ClampPivot();
    RolePlayer* Player() const;

    engine::Handle<engine::GameObject> cameraRoot;
    bool effectOn_ = true;
};

}  // namespace battle

LS_ENUM(battle::CameraPointMode, Identity, Default, Aim);
