#pragma once
// The navigation driver of a role: it knows the role's path and current point, steers the
// role there through the navigation agent, tells when the role has arrived or stayed long
// enough, and on a patrol path after the alarm puts the path's alarm point in place of the
// current point. The role decides when to move; the driver only moves and answers.
//
// Rules:
// - Speed: the path's record when the path enables it, then the point's when the point does;
//   otherwise the record last applied (first the role template's) stays.
// - SetNavDest without a point, or without an agent, only logs.
// - A hidden role keeps its agent enabled but gets no destination (a warning is logged).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/NavSettings.h"

namespace engine {
class NavAgent;
}  // namespace engine

namespace battle {

class NavPathBase;
class NavPointBase;

/// Walks a role along its path.
class RoleNavBase : public engine::Behaviour {
    LS_COMPONENT(RoleNavBase, engine::Behaviour)
public:
    /// The speed record last applied (set on the role template).
    NavSpeed navSpeed;

    /// The role's path, or null.
    NavPathBase* RolePath() const;
    void SetRolePath(NavPathBase* path);
    /// Arrival tolerance in world units.
    float ArriveDistance = 0.0f;
    /// Index of the current point on the path.
    int CurPointIndex = 0;
    /// The role has begun its run after the alarm (set by the role classes).
    bool AlarmRunStarted = false;
    /// The role has reached its path's alarm point.
    bool ArrivedAlarmDest = false;
    /// The agent on the role object, or null.
    engine::NavAgent* NavAgent() const;

    /// A patrol path while the level's alarm is raised.
    bool IsPatrolPathAlarm() const;
    /// The alarm point after the alarm, else the point at CurPointIndex; null when none.
    NavPointBase* CurrentNavPoint() const;
    bool HasPrevNavPoint() const { return CurPointIndex > 0; }
    bool HasNextNavPoint() const;
    /// At the alarm point after the alarm (when the path has one), else at or past the last point.
    bool IsArrivedTerminal() const;

    /// Heads for the current point.
    virtual void GoDestPoint();
    /// One point back, then heads there (callers test HasPrevNavPoint).
    virtual void GoPrevPoint();
    /// One point on, then heads there (callers test HasNextNavPoint).
    virtual void GoNextPoint();
    /// Adds the frame's time to the current point's stay; true once it is over (at once
    /// after the alarm on a patrol path, and without a point).
    virtual bool CheckStayDone();
    /// At the target.
    virtual bool CheckNavDone();
    /// A new life: first point, no alarm run, the path's stays restarted.
    virtual void Birth();

    /// Steers the agent to `point` with the speed record that applies.
    void SetNavDest(NavPointBase* point);
    /// Stops and disables the agent.
    void StopNav();
    /// The agent is enabled.
    bool IsNaving() const;
    /// Within ArriveDistance of the alarm point (after the alarm) or of the current point.
    bool IsAtTargetLocation();
    /// The agent's remaining distance (straight distance while it computes) is within ArriveDistance.
    bool IsWithinArriveDistance(const engine::Vec3& position) const;

protected:
    /// Takes the agent on the role object.
    void Awake() override;

    engine::Handle<NavPathBase> rolePath;

private:
    engine::Handle<engine::NavAgent> navAgent_;
};

/// The driver of an enemy.
class RoleNavEnemy : public RoleNavBase {
    LS_COMPONENT(RoleNavEnemy, RoleNavBase)
};

/// The driver of a hostage.
class RoleNavHostage : public RoleNavBase {
    LS_COMPONENT(RoleNavHostage, RoleNavBase)
};

/// The driver of a mercenary.
class RoleNavMerc : public RoleNavBase {
    LS_COMPONENT(RoleNavMerc, RoleNavBase)
};

/// The driver of the player.
class RoleNavPlayer : public RoleNavBase {
    LS_COMPONENT(RoleNavPlayer, RoleNavBase)
};

}  // namespace battle
