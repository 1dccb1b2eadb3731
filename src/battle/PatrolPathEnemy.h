#pragma once
// The path of an enemy or hostage that walks a patrol route while the level is sneaking: its
// role is born once and, when the alarm is raised, heads for the path's alarm point.

#include "engine/Handle.h"
#include "src/battle/NavPathEnemyBase.h"

namespace battle {

/// A patrol path.
class PatrolPathEnemy : public NavPathEnemyBase {
    LS_COMPONENT(PatrolPathEnemy, NavPathEnemyBase)
public:
    /// Where the role runs to when the alarm is raised; it stays out of the walking chain.
    engine::Handle<NavPointBase> alarmToPoint;

    NavPointBase* GetAlarmDest() const override;
    void LoadNavPathVersion1() override { NavPathEnemyBase::LoadNavPathVersion1(); }
    /// The linked form, leaving the alarm point out of the back links.
    void LoadNavPathVersion2() override;
    /// The base preparation, then the role goes under "PathPatrolRoles".
    void PreLoadObj() override;
    bool IsPatrolPath() const override { return true; }
};

}  // namespace battle
