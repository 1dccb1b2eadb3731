#pragma once
// The one object of a battle scene that owns the four views of a battle and switches between
// them: the player's battle view, the bullet-time shot, the kill close-up and the enemy
// close-up. For now a switch stores the view and logs it; starting and stopping the views
// comes with the cameras.

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace battle {

class BattleCamera;
class BulletTimeCamera;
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
    /// The four views (set on the scene object).
    engine::Handle<battle::BattleCamera> battleCamera;
    engine::Handle<battle::BulletTimeCamera> bulletTimeCamera;
    engine::Handle<battle::KillCamera> killCamera;
    engine::Handle<battle::EnemyPoseCamera> enemyPoseCamera;
    /// The point the kill camera flies to (the killed role's position).
    engine::Vec3 KillCameraTarget;

    /// Stores the view and logs "切换镜头类型=" + its name.
    void SwitchCamera(SwitchCameraType type);
    /// The enemy close-up is showing.
    bool IsEnemyPoseCamera() const { return currentCameraType == SwitchCameraType::EnemyPoseCamera; }

private:
    static engine::Handle<CameraManager> sharedInstance;
};

}  // namespace battle

LS_ENUM(battle::SwitchCameraType, PlayerCamera, BulletTimeCamera, KillCamera, EnemyPoseCamera);
