/*
 * Gives the base path code this route's alarm destination and moves the route's prepared role
 * under a shared parent object.
 */
#include "src/battle/PatrolPathEnemy.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleBase.h"

namespace battle {

LS_REGISTER_COMPONENT(PatrolPathEnemy, "battle.PatrolPathEnemy") {
    t.Field("alarmToPoint", &PatrolPathEnemy::alarmToPoint);
}

NavPointBase* PatrolPathEnemy::GetAlarmDest() const { return alarmToPoint.Get(); }

void PatrolPathEnemy::LoadNavPathVersion2() { LoadLinkedPoints(alarmToPoint.Get()); }

void PatrolPathEnemy::PreLoadObj() {
    // The base preparation comes first, because the role is looked up only after it; without a
    // role or a pool manager the parent is left alone.
    NavPathEnemyBase::PreLoadObj();
    RoleBase* role = PathRole();
    if (role == nullptr) return;
    if (BattlePoolManager* pools = BattlePoolManager::Instance())
        role->GetGameObject()->SetParent(pools->GetTempGoRoot(BattlePoolManager::kPathPatrolRoles));
}

}  // namespace battle
