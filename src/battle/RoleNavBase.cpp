/*
 * Steers a role along its path by index and answers whether it has arrived, stayed long enough or
 * reached the end. Every move goes through SetNavDest, which applies the speed record and sets the
 * agent's destination. On a patrol path a raised alarm swaps the path's alarm point in for the
 * indexed one, without changing the index. Arrival at the alarm point is noted only when
 * IsAtTargetLocation is called, so roles must keep polling it for IsArrivedTerminal to turn true
 * there.
 */
#include "src/battle/RoleNavBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavAgent.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoundController.h"
#include "src/battle_ui/BattleUIController.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleNavBase, "battle.RoleNavBase") { t.Field("navSpeed", &RoleNavBase::navSpeed); }

NavPathBase* RoleNavBase::RolePath() const { return rolePath.Get(); }
void RoleNavBase::SetRolePath(NavPathBase* path) { rolePath = path; }
engine::NavAgent* RoleNavBase::NavAgent() const { return navAgent_.Get(); }
LS_REGISTER_COMPONENT(RoleNavEnemy, "battle.RoleNavEnemy") {}
LS_REGISTER_COMPONENT(RoleNavHostage, "battle.RoleNavHostage") {}
LS_REGISTER_COMPONENT(RoleNavMerc, "battle.RoleNavMerc") {}
LS_REGISTER_COMPONENT(RoleNavPlayer, "battle.RoleNavPlayer") {}

void RoleNavBase::Awake() {
    navAgent_ = GetComponent<engine::NavAgent>();
    if (!navAgent_.Alive()) engine::Log::Info("Missing navAgent!");
    // Overwrites any earlier value, so a role that wants a wider tolerance has to set it after
    // Awake.
    ArriveDistance = 0.0f;
}

bool RoleNavBase::IsPatrolPathAlarm() const {
    const NavPathBase* path = rolePath.Get();
    if (path == nullptr || !path->IsPatrolPath()) return false;
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    const RoundController* round = ui != nullptr ? ui->GetRoundController() : nullptr;
    return round != nullptr && round->RoundAlarmRaised;
}

NavPointBase* RoleNavBase::CurrentNavPoint() const {
    const NavPathBase* path = rolePath.Get();
    if (path == nullptr) return nullptr;
    if (IsPatrolPathAlarm())
        if (NavPointBase* alarm = path->GetAlarmDest()) return alarm;
    // Also reached after the alarm when the path has no alarm point, so the role goes on along the
    // ordinary points.
    return path->NavPointAt(CurPointIndex);
}

bool RoleNavBase::HasNextNavPoint() const {
    const NavPathBase* path = rolePath.Get();
    // With 4 points, index 2 still has a next one (2 < 3) and index 3 has none.
    return path != nullptr && CurPointIndex < path->NavPointCount() - 1;
}

bool RoleNavBase::IsArrivedTerminal() const {
    const NavPathBase* path = rolePath.Get();
    // Without an alarm point the ordinary points stay in use after the alarm, their end too.
    if (IsPatrolPathAlarm() && path->GetAlarmDest() != nullptr) return ArrivedAlarmDest;
    // No path counts as arrived, and so does an empty one (0 >= -1), so callers that test this
    // first do not advance.
    return path == nullptr || CurPointIndex >= path->NavPointCount() - 1;
}

void RoleNavBase::GoDestPoint() { SetNavDest(CurrentNavPoint()); }

void RoleNavBase::GoNextPoint() {
    ++CurPointIndex;
    GoDestPoint();
}

void RoleNavBase::GoPrevPoint() {
    --CurPointIndex;
    GoDestPoint();
}

void RoleNavBase::SetNavDest(NavPointBase* point) {
    engine::NavAgent* agent = navAgent_.Get();
    if (point == nullptr || agent == nullptr) {
        engine::Log::Warning("未得到导航目标点！" + GetGameObject()->GetName());
        return;
    }
    if (!agent->IsEnabled()) {
        agent->SetEnabled(true);
        // A stopped agent starts moving again once it is enabled anew.
        agent->Resume();
    }
    // The path's record is applied again on each call, then the point's over it. With path speed 3
    // and one point at speed 5, the role does 5 to that point and 3 to the next.
    if (const NavPathBase* path = rolePath.Get(); path != nullptr && path->enableNavSpeed) navSpeed = path->navSpeed;
    if (point->enableNavSpeed) navSpeed = point->navSpeed;
    agent->speed = navSpeed.speed;
    agent->angularSpeed = navSpeed.angularSpeed;
    agent->acceleration = navSpeed.acceleration;
    agent->stoppingDistance = navSpeed.stoppingDistance;
    // Tested after the agent is enabled and its speed set, so a hidden role has those ready and
    // lacks only the destination.
    if (!GetGameObject()->ActiveInHierarchy()) {
        engine::Log::Warning("SetDestination can only be called on an active agent that has been placed on a NavMesh.");
        return;
    }
    agent->SetDestination(point->GetTransform()->GetPosition());
}

void RoleNavBase::StopNav() {
    engine::NavAgent* agent = navAgent_.Get();
    if (agent == nullptr || !agent->IsEnabled()) return;
    // Stop is called only on the nav mesh and before disabling. The disabled flag is what later
    // tells SetNavDest to enable and resume the agent.
    if (agent->IsOnNavMesh()) agent->Stop();
    agent->SetEnabled(false);
}

bool RoleNavBase::IsNaving() const {
    const engine::NavAgent* agent = navAgent_.Get();
    return agent != nullptr && agent->IsEnabled();
}

bool RoleNavBase::IsAtTargetLocation() {
    const NavPathBase* path = rolePath.Get();
    if (IsPatrolPathAlarm() && path != nullptr)
        if (const NavPointBase* alarm = path->GetAlarmDest()) {
            ArrivedAlarmDest = IsWithinArriveDistance(alarm->GetTransform()->GetPosition());
            return ArrivedAlarmDest;
        }
    const NavPointBase* point = path != nullptr ? path->NavPointAt(CurPointIndex) : nullptr;
    return point != nullptr && IsWithinArriveDistance(point->GetTransform()->GetPosition());
}

bool RoleNavBase::IsWithinArriveDistance(const engine::Vec3& position) const {
    const engine::NavAgent* agent = navAgent_.Get();
    if (agent == nullptr) return false;
    // While the path is being computed the remaining distance does not yet describe the new
    // destination, so the straight distance stands in. Afterwards position is not used: the
    // agent's own destination counts, so the two must match.
    const float distance = agent->PathPending()
                               ? engine::Vec3::Distance(GetTransform()->GetPosition(), position)
                               : agent->RemainingDistance();
    return distance <= ArriveDistance;
}

bool RoleNavBase::CheckNavDone() { return IsAtTargetLocation(); }

bool RoleNavBase::CheckStayDone() {
    if (IsPatrolPathAlarm()) return true;
    NavPointBase* point = CurrentNavPoint();
    if (point == nullptr) return true;
    // Each call adds a whole frame's time, so call this once per frame; two calls would make a 2
    // second stay end after 1.
    point->StayHold(engine::Time::DeltaTime());
    return point->IsStayOver();
}

// Does not move the role or set a destination; callers place it or call GoDestPoint afterwards.
void RoleNavBase::Birth() {
    AlarmRunStarted = false;
    ArrivedAlarmDest = false;
    CurPointIndex = 0;
    if (NavPathBase* path = rolePath.Get()) path->CleanPoints();
}

}  // namespace battle
