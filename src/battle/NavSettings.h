#pragma once
// The small setting records of paths and points: pose, speed, close-up camera and attack
// rhythm. Their fields are set on the level object; a point's record overrides its path's
// where the point enables it.

#include <string>

#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace battle {

/// Which side of cover a role leans out of.
enum class DirType1 { Left = 0, Right = 1 };
/// How a role moves between points.
enum class NavStateType { Run = 0, Walk = 1 };
/// How a role idles at a point.
enum class NavRoleState { Stand = 0, Crouch = 1, PatrolLook = 2 };
/// How a role attacks from a point.
enum class AttackPoseType { Stand = 0, Crouch = 1 };
/// Which close-up a point plays.
enum class CameraPoseType { None = 0, CameraPose1 = 1, CameraPose2 = 2, CameraPose3 = 3, CameraPose4 = 4 };

/// The pose of a role on a path or at a point.
struct NavPose {
    LS_RECORD(NavPose)
public:
    DirType1 rolePoseSide = DirType1::Left;
    NavStateType rolePoseMove = NavStateType::Run;
    NavRoleState rolePoseIdle = NavRoleState::Stand;
    AttackPoseType rolePoseAttack = AttackPoseType::Stand;

    /// "rolePoseSide=.. rolePoseIdle=.. rolePoseAttack=.." (the move pose is not shown).
    std::string ToString() const;
};

/// The navigation agent's speed record.
struct NavSpeed {
    LS_RECORD(NavSpeed)
public:
    float speed = 4.5f;
    float angularSpeed = 1000.0f;
    float acceleration = 1000.0f;
    float stoppingDistance = 0.0f;

    /// "speed=.. angularSpeed=.. acceleration=.. stoppingDistance=..".
    std::string ToString() const;
};

/// Where the enemy close-up camera stands and what it sees.
struct NavPoseCamera {
    LS_RECORD(NavPoseCamera)
public:
    CameraPoseType cameraPoseType = CameraPoseType::None;
    /// Where the close-up camera stands and looks.
    engine::Handle<engine::Transform> cameraTransform;
    float cameraFov = 40.0f;

    /// "cameraPoseType=.. cameraFov=..".
    std::string ToString() const;
};

/// How often and how many times a role attacks.
struct NavAttackInfo {
    LS_RECORD(NavAttackInfo)
public:
    float attackInterval = 3.0f;
    int attackTimes = 1;

    /// "attackInterval=.. attackTimes=..".
    std::string ToString() const;
};

}  // namespace battle

LS_ENUM(battle::DirType1, Left, Right);
LS_ENUM(battle::NavStateType, Run, Walk);
LS_ENUM(battle::NavRoleState, Stand, Crouch, PatrolLook);
LS_ENUM(battle::AttackPoseType, Stand, Crouch);
LS_ENUM(battle::CameraPoseType, None, CameraPose1, CameraPose2, CameraPose3, CameraPose4);
