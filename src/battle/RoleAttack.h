#pragma once
// The pace of a role's shots while it stands at a point: it waits an interval, waits for an
// attack-idle clip when the role has one, then starts one shot per loop of the role's attack
// clip, each shot's real fire a fraction into its loop, and starts over once the burst's loops
// have played. It reads the owner's animator live and tells the owner what to do through four
// callbacks; at most one fires per step.

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/TypeRegistry.h"
#include "src/battle/NavSettings.h"

namespace battle {

class RoleBase;

/// The attack rhythm of one role.
class RoleAttack {
    LS_RECORD(RoleAttack)
public:
    using SkillStateDelegate = engine::Callback<>;

    SkillStateDelegate OnIdleWait;
    SkillStateDelegate OnAttackIdleWait;
    SkillStateDelegate OnAttackAnimFire;
    SkillStateDelegate OnAttackRealFire;

    /// The rhythm in force; the owner puts its path's or point's in before each step.
    NavAttackInfo navAttackInfo;
    /// Seconds waited in the current interval.
    float attackElapsed = 0.0f;
    /// Shots started in the current burst.
    int attackedTimes = 0;
    /// The fraction of an attack-clip loop at which the real shot leaves.
    float realAttackOnPercent = 0.2f;
    /// A shot was started and its real fire is due.
    bool IsWaitRealAttack = false;

    float AttackElapsed() const { return attackElapsed; }
    int AttackedTimes() const { return attackedTimes; }
    float RealAttackOnPercent() const { return realAttackOnPercent; }
    RoleBase* RoleOwner() const { return roleOwner_.Get(); }
    int HashAttackIdle() const { return hashAttackIdle_; }
    int HashAttack() const { return hashAttack_; }

    /// Keeps the owner and the hashes of its attack-idle and attack states.
    void InitAttack(RoleBase* owner, int hashAttackIdle, int hashAttack);
    /// One step, once per frame while the owner stands and attacks (the frame's scaled time).
    void UpdateAttack();

    /// The owner's animator plays that state and is not in a transition.
    bool IsPlayingClip(int hash) const;
    /// Playing that state past normalized time `t`.
    bool IsClipPast(int hash, float t) const;
    /// No attack-idle clip, or it has played once.
    bool IsAttackIdleDone() const;
    /// The current shot's point of real fire is past.
    bool IsRealFireReached() const;

private:
    engine::Handle<RoleBase> roleOwner_;
    int hashAttackIdle_ = 0;
    int hashAttack_ = 0;
};

}  // namespace battle
