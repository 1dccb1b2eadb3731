/*
 * Paces a burst by comparing the attack clip's normalized time, whose whole part counts finished
 * loops, with the number of shots started. UpdateAttack is a chain of early returns, so the first
 * stage that applies ends the step. InitAttack has to run first, since without an owner no clip
 * counts as playing.
 */
#include "src/battle/RoleAttack.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/RoleBase.h"

namespace battle {

LS_REGISTER_RECORD(RoleAttack, "battle.RoleAttack") {
    t.Field("navAttackInfo", &RoleAttack::navAttackInfo);
    t.Field("realAttackOnPercent", &RoleAttack::realAttackOnPercent);
}

void RoleAttack::InitAttack(RoleBase* owner, int hashAttackIdle, int hashAttack) {
    roleOwner_ = owner;
    hashAttackIdle_ = hashAttackIdle;
    hashAttack_ = hashAttack;
}

bool RoleAttack::IsPlayingClip(int hash) const {
    const RoleBase* owner = roleOwner_.Get();
    const engine::Animator* animator = owner != nullptr ? owner->Anim() : nullptr;
    if (animator == nullptr || animator->IsInTransition(0)) return false;
    return animator->GetCurrentStateInfo(0).shortNameHash == hash;
}

bool RoleAttack::IsClipPast(int hash, float t) const {
    if (!IsPlayingClip(hash)) return false;
    return roleOwner_->Anim()->GetCurrentStateInfo(0).normalizedTime > t;
}

bool RoleAttack::IsAttackIdleDone() const {
    return hashAttackIdle_ == RoleBase::HashAnimUnset || IsClipPast(hashAttackIdle_, 1.0f);
}

bool RoleAttack::IsRealFireReached() const {
    // With realAttackOnPercent at 0.2, the first shot is due past 0.2 and the third past 2.2.
    const float t = realAttackOnPercent + static_cast<float>(attackedTimes - 1);
    if (t <= 0.0f) engine::Log::Info(engine::Format("敌人真正射击所在动画位置错误！{0}", t));
    return IsClipPast(hashAttack_, t);
}

void RoleAttack::UpdateAttack() {
    if (navAttackInfo.attackTimes <= 0) return;
    if (attackElapsed < navAttackInfo.attackInterval) {
        attackElapsed += engine::Time::DeltaTime();
        OnIdleWait();
        return;
    }
    // Tested only before the first shot: once the attack clip plays, the attack-idle clip no
    // longer does, and this wait would not end.
    if (!IsAttackIdleDone() && attackedTimes == 0) {
        OnAttackIdleWait();
        return;
    }
    if (IsWaitRealAttack && IsRealFireReached()) {
        IsWaitRealAttack = false;
        OnAttackRealFire();
        return;
    }
    // With attackTimes 3, the second shot starts once the clip is past 1 and the burst ends once
    // it is past 3.
    const float loopsPlayed = static_cast<float>(attackedTimes);
    if (attackedTimes >= navAttackInfo.attackTimes && IsClipPast(hashAttack_, loopsPlayed)) {
        attackElapsed = 0.0f;
        attackedTimes = 0;
        OnIdleWait();
        return;
    }
    if (attackedTimes > 0 && !IsClipPast(hashAttack_, loopsPlayed)) return;
    ++attackedTimes;
    IsWaitRealAttack = true;
    OnAttackAnimFire();
}

}  // namespace battle
