#pragma once
// The one object of a battle scene that owns the four views of a battle and switches between
// them: the player's battle view, the bullet-time shot, the kill close-up and the enemy
// close-up. It carries the constants of the two camera shakes and keeps the battle view's image
// effects in line with the player's graphics quality.

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace battle {

class BattleCamera;
class BulletTimeCamera;
class CameraShakeExplode;
class CameraShakeShot;
class EnemyPoseCamera;
class KillCamera;

/// The views of a battle.
enum class SwitchCameraType { PlayerCamera = 0, BulletTimeCamera = 1, KillCamera = 2, EnemyPoseCamera = 3 };

/// Switches the battle's views.
class CameraManager : public engine::Behaviour {
    LS_COMPONENT(CameraManager, engine::Behaviour)
public:
    /// The manager of the current scene, searched for on first use; null when none.
    static CameraManager* Instance();

    /// The view last switched to.
    SwitchCameraType currentCameraType = SwitchCameraType::PlayerCamera;
    /// The recoil shake of the battle view (set on the scene object).
    engine::Handle<CameraShakeShot> ShotShake;
    /// The four views (set on the scene object).
    engine::Handle<battle::BattleCamera> battleCamera;
    engine::Handle<battle::BulletTimeCamera> bulletTimeCamera;
    engine::Handle<battle::KillCamera> killCamera;
    /// The point the kill camera flies to (the killed role's position).
    engine::Vec3 KillCameraTarget;
    engine::Handle<battle::EnemyPoseCamera> enemyPoseCamera;
    /// Recoil kick in degrees of pitch, and the share of it taken back.
    float ShotShakeAngle = 0.6f;
    float ShotShakeRecover = 0.85f;
    /// Bounds of the random amplitudes of an explosion's shake, its speed, decay and count.
    float ExplodShakeMinDistance = -0.05f;
    float ExplodShakeMaxDistance = 0.05f;
    float ExplodShakeMinRotate = -0.05f;
    float ExplodShakeMaxRotate = 0.05f;
    float ExplodShakeSpeed = 65.0f;
    float ExplodShakeMultiplier = 0.4f;
    int ExplodShakeNumber = 6;

    /// Stores the view, logs "切换镜头类型=" + its name and starts and stops the views.
    void SwitchCamera(SwitchCameraType type);
    /// The battle view on (restored where it was left) or off (its place saved).
    void EnableBattleCamera(bool on);
    /// The kill close-up toward KillCameraTarget, or off.
    void EnableKillCamera(bool on);
    /// The enemy close-up is showing.
    bool IsEnemyPoseCamera() const { return currentCameraType == SwitchCameraType::EnemyPoseCamera; }
    /// The explosion shake on the battle view's root; null when none.
    CameraShakeExplode* GetCameraShakeExplode() const;
    /// Colour grading for quality 1 or 2, antialiasing for 2, on the battle view's object.
    void ApplyGraphicsQuality();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Handle<CameraManager> sharedInstance;
};

}  // namespace battle

LS_ENUM(battle::SwitchCameraType, PlayerCamera, BulletTimeCamera, KillCamera, EnemyPoseCamera);
