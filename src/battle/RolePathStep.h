#pragma once
// The path walking the enemy and the hostage share: how a life starts on the path, the hit
// reaction, the alarm run, resuming and restarting the path, and the attack settings taken
// from the path and its point.

#include <optional>

#include "engine/Animator.h"
#include "src/battle/RoleStateMachine.h"

namespace battle {

class RoleAttack;
class RoleBase;
class RoleNavBase;

namespace pathstep {

/// The battle's alarm is raised.
bool IsAlarmRaised();

/// Starts the role's life on its path: refills its hit points (to `hpTotal` when given) with the
/// death body hidden, starts the path again, places the role at its point and shows it.
void BirthOnPath(RoleBase& role, std::optional<int> hpTotal);

/// Ends the hit reaction and restarts the attack rhythm, then goes on to the next point unless
/// the path's end is reached.
void ResumeMove(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked);
/// Ends the hit reaction and restarts the attack rhythm, then walks the path again from its start.
void RestartPatrol(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked);
/// Takes the attack settings of the path, then those of the current point, and steps the rhythm.
void UpdateAttack(const RoleNavBase* nav, RoleAttack& attack);
/// On a patrol path with an alarm, starts the run to its end once; true when it started now.
bool StartAlarmRun(RoleNavBase* nav, RoleAttack& attack, bool& isAttacked);

/// The reactions that come before a role's own decisions: while a hit reaction runs the role
/// requests Attacked and returns to its resumed state once the clip has played; else the alarm
/// run starts once. True when one of them decided the frame.
template <class State>
bool UpdateReactions(RoleStateMachine<State>& machine, const engine::Animator* animator, int hashAttacked,
                     RoleNavBase* nav, RoleAttack& attack, bool& isAttacked) {
    if (isAttacked) {
        machine.RequestState(State::Attacked);
        if (machine.IsClipFinished(animator, hashAttacked)) {
            machine.RequestState(machine.resumeState);
            isAttacked = false;
        }
        return true;
    }
    if (nav == nullptr || !StartAlarmRun(nav, attack, isAttacked)) return false;
    machine.RequestState(State::Run);
    return true;
}

}  // namespace pathstep
}  // namespace battle
