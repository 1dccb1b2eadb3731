/*
 * Shared steps for roles that walk a path and run the attack loop: being born, moving on, starting
 * a patrol over and reacting to the alarm. The functions keep no state of their own; they change
 * the caller's nav, RoleAttack and isAttacked flag. Moving on and restarting both clear the attack
 * counters first, so the loop begins afresh at the next point.
 */
#include "src/battle/RolePathStep.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoint.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleAttack.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoundController.h"
#include "src/battle_ui/BattleUIController.h"

namespace battle::pathstep {

namespace {

void ResetAttack(RoleAttack& attack, bool& isAttacked) {
    isAttacked = false;
    attack.attackElapsed = 0.0f;
    attack.attackedTimes = 0;
}

}  // namespace

bool IsAlarmRaised() {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    const RoundController* round = ui != nullptr ? ui->GetRoundController() : nullptr;
    return round != nullptr && round->RoundAlarmRaised;
}

void BirthOnPath(RoleBase& role, std::optional<int> hpTotal) {
    if (battle::HpDamage* hp = role.HpDamage()) {
        hp->SetShowDeathBody(false);
        // An empty hpTotal keeps the total already set; a given one is stored before hp->Birth so
        // the new life starts with it.
        if (hpTotal) hp->hpTotal = *hpTotal;
        hp->Birth();
    }
    if (battle::RoleNavBase* nav = role.RoleNavBase()) {
        // Resets the index to 0 first, so CurrentNavPoint does not return where the last life
        // ended. The role is activated last, when it is already in place.
        nav->Birth();
        if (const NavPointBase* point = nav->CurrentNavPoint())
            role.GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    }
    role.GetGameObject()->SetActive(true);
}

void ResumeMove(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked) {
    ResetAttack(attack, isAttacked);
    // The terminal test keeps the index from running past the last point.
    if (nav != nullptr && !nav->IsArrivedTerminal()) nav->GoNextPoint();
}

void RestartPatrol(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked) {
    ResetAttack(attack, isAttacked);
    if (nav == nullptr) return;
    // Only the nav starts over: the role is not moved, but walks back to its destination from
    // where it stands.
    nav->Birth();
    nav->GoDestPoint();
}

void UpdateAttack(const RoleNavBase* nav, RoleAttack& attack) {
    const NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    // The path's settings go in first and a BattlePoint's own override them; with neither enabled,
    // the last ones applied stay.
    if (path != nullptr && path->enableNavAttack) attack.navAttackInfo = path->navAttackInfo;
    const auto* point = dynamic_cast<const BattlePoint*>(nav != nullptr ? nav->CurrentNavPoint() : nullptr);
    if (point != nullptr && point->enableNavAttack) attack.navAttackInfo = point->navAttackInfo;
    attack.UpdateAttack();
}

bool StartAlarmRun(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked) {
    // Needs a valid nav. AlarmRunStarted lets the run begin once per life, until nav->Birth clears
    // it.
    if (!nav->IsPatrolPathAlarm() || nav->AlarmRunStarted || nav->IsArrivedTerminal()) return false;
    nav->AlarmRunStarted = true;
    ResumeMove(nav, attack, isAttacked);
    return true;
}

}  // namespace battle::pathstep
