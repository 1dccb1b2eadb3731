/*
 * Moves a hostage along its nav path, lets it look around at stops and handles its hits and death.
 * Update only requests a state, from health, hit reaction and path progress; LateUpdate then
 * passes the request through the transition table and fires the matching animator trigger. The
 * look rhythm runs in roleAttack, whose callbacks, set in Awake, request states in the same way.
 * Path and reaction steps are delegated to the pathstep helpers, which share the nav, roleAttack
 * and isAttacked.
 */
#include "src/battle/RoleHostage.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/CameraManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RolePathStep.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/EnemySkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleHostage, "battle.RoleHostage") {
    t.Field("roleAttack", &RoleHostage::roleAttack);
    t.Field("standCenter", &RoleHostage::standCenter);
    t.Field("standHeight", &RoleHostage::standHeight);
    t.Field("crouchCenter", &RoleHostage::crouchCenter);
    t.Field("crouchHeight", &RoleHostage::crouchHeight);
}

using State = RoleHostage::HostageState;

std::shared_ptr<data::RoleSkinData> RoleHostage::RoleSkinData() const { return skinData; }

void RoleHostage::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    // A record of another type becomes null here, and Birth then passes no HP value on.
    skinData = std::dynamic_pointer_cast<data::EnemySkinData>(value);
}

engine::CapsuleCollider* RoleHostage::BodyCollider() const { return bodyCollider.Get(); }

// Identity accepts every request and Death none, so only Birth leads out of Death. The states
// between them refuse a request for themselves, which makes repeated requests harmless.
bool RoleHostage::AllowsTransition(State current, State requested) {
    switch (current) {
        // A running hostage cannot stagger: Attacked is not accepted here, and OnTakeDamage starts
        // a reaction only from the Idle or Look clip.
        case State::Run: return requested == State::Death || requested == State::Idle;
        case State::Idle:
            return requested == State::Death || requested == State::Run || requested == State::LookIdle ||
                   requested == State::Look || requested == State::Attacked;
        case State::LookIdle:
            return requested == State::Death || requested == State::Run || requested == State::Look ||
                   requested == State::Attacked;
        case State::Look:
            return requested == State::Death || requested == State::Run || requested == State::Idle ||
                   requested == State::Attacked;
        case State::Attacked:
            return requested == State::Death || requested == State::Run || requested == State::Idle ||
                   requested == State::Look;
        case State::Identity: return true;
        case State::Death: return false;
    }
    return false;
}

void RoleHostage::Awake() {
    RoleBase::Awake();
    if (GetComponent<RoleNavHostage>() == nullptr) engine::Log::Info("Missing RoleNav!");
    SetRoleNav(GetComponent<RoleNavHostage>());
    engine::GameObject* body = GetGameObject()->FindChild("Fbx_Char_Tr01");
    engine::Animator* animator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    SetAnim(animator);
    if (animator == nullptr) engine::Log::Error("Missing playerAnimator!");
    if (battle::HpDamage* hp = HpDamage())
        hp->OnTakeDamage.Add(this, &RoleHostage::OnTakeDamage);
    else
        engine::Log::Error("Hostage Missing HpDamage!");
    bodyCollider = GetComponent<engine::CapsuleCollider>();

    // The look clips take the places of the attack idle and attack clips, so the attack rhythm can
    // drive looking.
    roleAttack.InitAttack(this, hashLookIdle, hashLook);
    // The callbacks hold a handle instead of a raw pointer, so one that runs after the hostage is
    // gone finds null and does nothing.
    const engine::Handle<RoleHostage> self(this);
    roleAttack.OnIdleWait = [self] {
        if (RoleHostage* hostage = self.Get()) hostage->RequestState(State::Idle);
    };
    roleAttack.OnAttackIdleWait = [self] {
        if (RoleHostage* hostage = self.Get()) hostage->RequestState(State::LookIdle);
    };
    roleAttack.OnAttackAnimFire = [self] {
        if (RoleHostage* hostage = self.Get()) hostage->RequestState(State::Look);
    };
    // A hostage only looks; nothing leaves at the real fire.
    roleAttack.OnAttackRealFire = [] {};
}

void RoleHostage::PreLoadObj() {
    if (battle::RoleNavBase* nav = RoleNavBase()) nav->StopNav();
}

void RoleHostage::Birth() {
    deathElapsed = 0.0f;
    deathType = -1;
    // The states are written directly because the table would refuse to leave Death. This comes
    // before ResumeMove so that the new life starts without an old request.
    machine.pendingState = machine.currentState = machine.resumeState = State::Identity;
    pathstep::BirthOnPath(*this, skinData != nullptr ? std::optional<int>(skinData->EquipP0Hp()) : std::nullopt);
    // The clip is started by hand, since AnimationStep fires no trigger for Identity.
    if (engine::Animator* animator = Anim()) animator->Play(hashIdle, 0, 0.0f);
    ResumeMove();
}

void RoleHostage::ResumeMove() { pathstep::ResumeMove(RoleNavBase(), roleAttack, isAttacked); }

void RoleHostage::RestartPatrol() { pathstep::RestartPatrol(RoleNavBase(), roleAttack, isAttacked); }

void RoleHostage::Kill(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    // The clip choice must be stored before the Death state is applied, because ActionDeath passes
    // it to the animator. Kill requests no state itself; the next deciding Update sees the dead HP
    // and does so.
    deathType = DeathTypeOf(hit != nullptr ? hit->DamageType : DamageType::Identity);
    ReportKill(hit);
}

void RoleHostage::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    battle::HpDamage* hp = HpDamage();
    // Hits on a dead hostage are dropped, so a second hit in the same frame cannot report another
    // kill. Mercenary weapons do no damage.
    if (hit == nullptr || hp == nullptr || hp->IsDead() || hit->IsMercWeapon()) return;
    hp->hp -= hit->Damage;
    // Health never stays below zero: 30 HP and a hit of 50 give -20, which is set to 0 before the
    // kill is reported.
    if (hp->hp <= 0) {
        hp->hp = 0;
        Kill(hit);
        return;
    }
    // Further hits during a reaction still cost health but leave resumeState alone, so it keeps
    // the state from before the first hit.
    if (!isAttacked && (IsPlaying(hashIdle) || IsPlaying(hashLook))) {
        isAttacked = true;
        machine.resumeState = machine.currentState;
    }
}

void RoleHostage::UpdateCollider() {
    engine::CapsuleCollider* capsule = bodyCollider.Get();
    if (capsule == nullptr) return;
    switch (machine.currentState) {
        case State::Identity:
        case State::Death: capsule->SetEnabled(false); return;
        // Only running uses the standing capsule. Idle, LookIdle, Look and Attacked fall to the
        // default and use the crouching one.
        case State::Run:
            capsule->SetEnabled(true);
            capsule->center = standCenter;
            capsule->height = standHeight;
            return;
        default:
            capsule->SetEnabled(true);
            capsule->center = crouchCenter;
            capsule->height = crouchHeight;
            return;
    }
}

void RoleHostage::Update() {
    const float dt = engine::Time::DeltaTime();
    // Works with the state accepted in an earlier late step, as this frame's request is not
    // applied yet.
    UpdateCollider();
    UpdateHostageState(dt);
}

// The checks run by priority and the first that applies ends the step: pose camera, death, hit
// reaction, walking, end of path, stay at a point, next leg.
void RoleHostage::UpdateHostageState(float deltaTime) {
    const CameraManager* cameras = CameraManager::Instance();
    // This comes before the death check, so the hide timer of a dead hostage also stands still
    // during the pose camera.
    if (cameras != nullptr && cameras->IsEnemyPoseCamera()) return;
    const battle::HpDamage* hp = HpDamage();
    if (hp != nullptr && hp->IsDead()) {
        // Unlike an enemy, a hostage without a hiding time is hidden at once.
        if (deathHideTime <= 0.0f) {
            if (battle::HpDamage* body = HpDamage()) body->SetShowDeathBody(false);
            GetGameObject()->SetActive(false);
            return;
        }
        // Death is requested again on each frame the clean-up returns true; once the state is
        // Death the table drops the repeats.
        if (UpdateDeathCleanUp(deltaTime)) RequestState(State::Death);
        return;
    }
    battle::RoleNavBase* nav = RoleNavBase();
    // The reaction step runs before the nav test, so a hostage without a nav can still react to
    // hits.
    if (pathstep::UpdateReactions(machine, Anim(), hashAttacked, nav, roleAttack, isAttacked) || nav == nullptr) return;
    if (nav->IsNaving()) {
        RequestState(State::Run);
        if (nav->CheckNavDone()) {
            nav->StopNav();
            RequestState(State::Idle);
        }
        // Returns on the arrival frame too, so the end-of-path and stay checks wait for a later
        // update.
        return;
    }
    if (nav->IsArrivedTerminal()) {
        // A false result means the hostage stays at the end of its path and goes on looking.
        if (!OnArriveTerminal()) UpdateLookStep();
        return;
    }
    if (!nav->CheckStayDone()) {
        UpdateLookStep();
        return;
    }
    ResumeMove();
    RequestState(State::Run);
}

// Returns true when the end of the path was dealt with. A path that is not a patrol gets its
// RoleBirth call; a patrol starts over unless the alarm is raised, in which case, as without a
// path, the result is false.
bool RoleHostage::OnArriveTerminal() {
    battle::RoleNavBase* nav = RoleNavBase();
    NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    if (path == nullptr) return false;
    if (!path->IsPatrolPath()) {
        path->RoleBirth();
        return true;
    }
    if (pathstep::IsAlarmRaised()) return false;
    RestartPatrol();
    RequestState(State::Run);
    return true;
}

// The outcome comes back through the callbacks set in Awake, which request Idle, LookIdle or Look.
void RoleHostage::UpdateLookStep() { pathstep::UpdateAttack(RoleNavBase(), roleAttack); }

void RoleHostage::LateUpdate() {
    // If no state info can be taken, the transition, the trigger and the death body check are all
    // skipped for this frame.
    if (!machine.TakeStateInfo(Anim(), false)) return;
    // The request is applied before AnimationStep so that a newly accepted state gets its trigger
    // in the same frame.
    machine.ApplyPendingState(&RoleHostage::AllowsTransition);
    AnimationStep();
    const bool playingDeath = IsPlaying(hashDeath0) || IsPlaying(hashDeath1);
    CheckDeathBody(machine.currentState == State::Death, playingDeath);
}

// Compares the state with the clip being played and fires a trigger only when they differ, so a
// running clip is not restarted.
void RoleHostage::AnimationStep() {
    switch (machine.currentState) {
        case State::Death:
            // Either death clip counts as playing, whichever one deathType selected.
            if (!IsPlaying(hashDeath0) && !IsPlaying(hashDeath1)) ActionDeath();
            break;
        case State::Run:
            if (!IsPlaying(hashRun)) ActionRun();
            break;
        case State::Idle:
            if (!IsPlaying(hashIdle)) ActionIdle();
            break;
        case State::LookIdle:
            if (!IsPlaying(hashLookIdle)) ActionLookIdle();
            break;
        case State::Look:
            if (!IsPlaying(hashLook)) ActionLook();
            break;
        case State::Attacked:
            if (!IsPlaying(hashAttacked)) ActionAttacked();
            break;
        case State::Identity: break;
    }
}

void RoleHostage::ActionRun() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("run");
}
void RoleHostage::ActionIdle() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("idle");
}
// LookIdle and Look use the animator's "attackIdle" and "attack" triggers; renaming these strings
// to match the states would break the link to the animator.
void RoleHostage::ActionLookIdle() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("attackIdle");
}
void RoleHostage::ActionLook() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("attack");
}
void RoleHostage::ActionAttacked() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("attacked");
}
void RoleHostage::ActionDeath() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    // Set before the trigger, so that the transition it starts already sees the clip chosen in
    // Kill.
    animator->SetInteger("deathType", deathType);
    animator->SetTrigger("death");
}

}  // namespace battle
