/*
 * Runs a mercenary frame by frame: Update picks and faces a target, then runs the attack loop or
 * asks for Idle, and LateUpdate makes the pending request the current state and keeps its clip
 * playing. The attack loop asks for states and fires the weapon through the callbacks wired in
 * Awake. A target is a path plus the hit points whose death is listened to; ClearShotTarget drops
 * both together, whether the target died, vanished or a converge-fire order came. Birth relies on
 * the nav, hit points and weapon found in Awake.
 */
#include "src/battle/RoleMerc.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavAgent.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MercTotals.h"
#include "src/battle/BattlePathMerc.h"
#include "src/battle/CameraManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/MercSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleMerc, "battle.RoleMerc") { t.Field("roleAttack", &RoleMerc::roleAttack); }

std::shared_ptr<data::RoleSkinData> RoleMerc::RoleSkinData() const { return skinData; }

void RoleMerc::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    // The cast gives null for a record of another kind, so such a record also clears the skin held
    // before.
    skinData = std::dynamic_pointer_cast<data::MercSkinData>(value);
}

void RoleMerc::Awake() {
    RoleBase::Awake();
    SetRoleNav(GetComponent<RoleNavMerc>());
    if (RoleNavBase() == nullptr) engine::Log::Info("Missing RoleNav!");
    if (auto* hp = GetComponent<battle::HpDamage>()) {
        SetHpDamage(hp);
        hp->OnTakeDamage.Add(this, &RoleMerc::OnTakeDamage);
    } else {
        engine::Log::Error("Missing HpDamage!");
    }
    engine::GameObject* body = GetGameObject()->FindChild("Fbx_Char");
    engine::Animator* animator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    SetAnim(animator);
    if (animator == nullptr) engine::Log::Error("Missing playerAnimator!");
    if (WeaponControlMerc* weapon = GetComponent<WeaponControlMerc>()) {
        weapon->OwnerRole = this;
        weaponControl = weapon;
    } else {
        engine::Log::Error("Missing WeaponControlMerc!");
    }

    roleAttack.InitAttack(this, hashAttackIdle, hashAttack);
    // The callbacks hold a handle instead of a raw this, so a call that comes after the component
    // is gone finds null and does nothing.
    const engine::Handle<RoleMerc> self(this);
    roleAttack.OnIdleWait = [self] {
        if (RoleMerc* merc = self.Get()) merc->RequestState(MercState::Idle);
    };
    roleAttack.OnAttackIdleWait = [self] {
        if (RoleMerc* merc = self.Get()) merc->RequestState(MercState::AttackIdle);
    };
    roleAttack.OnAttackAnimFire = [self] {
        if (RoleMerc* merc = self.Get()) merc->RequestState(MercState::Attack);
    };
    // The shot is separate from the Attack state: this callback fires the weapon and requests no
    // state, while OnAttackAnimFire only requests the state.
    roleAttack.OnAttackRealFire = [self] {
        RoleMerc* merc = self.Get();
        if (WeaponControlMerc* weapon = merc != nullptr ? merc->weaponControl.Get() : nullptr) weapon->Fire();
    };
    core::GameHelper::Instance().ConvergeFireEvent.Add(this, &RoleMerc::OnConvergeFire);
}

void RoleMerc::OnDestroy() {
    // Undoes the subscription of Awake and the one on the current target, so neither event calls
    // into a destroyed mercenary.
    core::GameHelper::Instance().ConvergeFireEvent.Remove(this, &RoleMerc::OnConvergeFire);
    if (battle::HpDamage* hp = targetHp_.Get()) hp->OnDeath.Remove(this, &RoleMerc::OnShotTargetDeath);
}

void RoleMerc::Birth() {
    battle::RoleNavBase* nav = RoleNavBase();
    const auto* path = nav != nullptr ? dynamic_cast<const BattlePathMerc*>(nav->RolePath()) : nullptr;
    NavPointBase* point = path != nullptr ? path->NavPointAt(path->birthPointIndex) : nullptr;
    // A valid point implies that nav and path are valid too, so they are used unchecked below.
    // Returning here leaves state, hit points and position as they were.
    if (point == nullptr) {
        engine::Log::Error("佣兵路径没有出生点，无法出现！" + GetGameObject()->GetName());
        return;
    }

    engine::Log::Info("佣兵角色出现！+");
    machine.currentState = MercState::Identity;
    machine.pendingState = MercState::Identity;
    if (WeaponControlMerc* weapon = weaponControl.Get()) weapon->Birth();
    if (battle::HpDamage* hp = HpDamage()) {
        // The total from the archive goes in before hp->Birth, so the birth already works with it;
        // without an archive entry the existing total stays.
        if (dataArchive_ != nullptr) hp->hpTotal = dataArchive_->TotalExtras().Hp;
        hp->Birth();
    }
    // The index is set directly because nav->Birth would put it back to 0. With birthPointIndex 2
    // the role is placed on point 2, and GoDestPoint then steers to that same point, which also
    // applies its speed record.
    nav->CurPointIndex = path->birthPointIndex;
    GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    nav->GoDestPoint();
    engine::Log::Info("佣兵角色出现！-");
}

// Mercenaries take no damage.
void RoleMerc::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>&) {}

// --- target ---

NavPathBase* RoleMerc::ShotTargetPath() const { return shotTargetPath_.Get(); }

RoleBase* RoleMerc::ShotTargetRole() const {
    const NavPathBase* path = shotTargetPath_.Get();
    return path != nullptr ? path->PathRole() : nullptr;
}

void RoleMerc::SetShotTargetPath(NavPathBase* path) {
    // The old target goes first, so its death listener is removed before targetHp_ is overwritten.
    // Setting the same path twice therefore leaves one listener, not two.
    ClearShotTarget();
    shotTargetPath_ = path;
    RoleBase* role = ShotTargetRole();
    if (battle::HpDamage* hp = role != nullptr ? role->HpDamage() : nullptr) {
        hp->OnDeath.Add(this, &RoleMerc::OnShotTargetDeath);
        targetHp_ = hp;
    }
}

bool RoleMerc::HasShotTarget() const { return ShotTargetRole() != nullptr; }

void RoleMerc::ClearShotTarget() {
    // The hit points are kept in their own handle because the path may be gone, or may have lost
    // its role, by the time the listener has to be removed.
    if (battle::HpDamage* hp = targetHp_.Get()) hp->OnDeath.Remove(this, &RoleMerc::OnShotTargetDeath);
    targetHp_ = nullptr;
    shotTargetPath_ = nullptr;
}

engine::Vec3 RoleMerc::ShotPoint() const {
    RoleBase* target = ShotTargetRole();
    if (target == nullptr) return GetTransform()->GetPosition();
    // Outside converge fire each call asks for a new random point, so successive shots at one
    // target can land in different places.
    if (!core::GameHelper::Instance().IsConvergeFire) return target->GetRandomDamagePoint();
    const auto* enemy = dynamic_cast<const RoleEnemy*>(target);
    const engine::GameObject* point = enemy != nullptr ? enemy->ConvergeFirePoint() : nullptr;
    return point != nullptr ? point->GetTransform()->GetPosition() : engine::Vec3::Zero();
}

// Keeps a target as long as both its path and role exist. If either is gone, the leftovers are
// cleared before a new path is chosen; when none is found the mercenary stays without a target and
// tries again next frame.
void RoleMerc::ChooseShotTarget() {
    // A path gone meanwhile counts as none.
    if (shotTargetPath_.Get() != nullptr && ShotTargetRole() != nullptr) return;
    if (shotTargetPath_.Get() != nullptr || targetHp_.Get() != nullptr) ClearShotTarget();
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    const PathController* paths = ui != nullptr ? ui->GetPathController() : nullptr;
    if (paths == nullptr) return;
    // The mode is read only when a target is chosen. OnConvergeFire clears the current target so
    // that the next Update comes through here and follows the order.
    NavPathBase* path = core::GameHelper::Instance().IsConvergeFire ? paths->GetConvergeFirePath() : paths->GetRandomAlivePath();
    if (path != nullptr) SetShotTargetPath(path);
}

void RoleMerc::FaceShotTarget() {
    const RoleBase* target = ShotTargetRole();
    if (target == nullptr) return;
    engine::Transform* self = GetTransform();
    engine::Vec3 at = target->GetTransform()->GetPosition();
    // Flattens the aim to the mercenary's own height so the body turns without tilting: from y 0,
    // a target at (4, 3, 2) is looked at as (4, 0, 2). The test below skips a target exactly at
    // its own position, which gives no direction.
    at.y = self->GetPosition().y;
    if (at != self->GetPosition()) self->LookAt(at);
}

void RoleMerc::UpdateMercState() {
    const CameraManager* cameras = CameraManager::Instance();
    const bool closeUp = cameras != nullptr && cameras->IsEnemyPoseCamera();
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    const RoundController* round = ui != nullptr ? ui->GetRoundController() : nullptr;
    // Needs all of these: no enemy close-up, a raised alarm and a running game. A missing camera
    // manager counts as no close-up, but a missing interface or round controller keeps the
    // mercenary idle.
    if (!closeUp && round != nullptr && round->RoundAlarmRaised && ui->IsGameRunning())
        roleAttack.UpdateAttack();
    else
        RequestState(MercState::Idle);
}

void RoleMerc::Update() {
    // The choice comes first so that turning and firing in this frame use a target that still
    // exists.
    ChooseShotTarget();
    const MercState state = machine.currentState;
    if (state == MercState::Idle || state == MercState::AttackIdle || state == MercState::Attack) FaceShotTarget();
    UpdateMercState();
}

void RoleMerc::LateUpdate() {
    // When no state info can be taken, the frame is skipped and the pending request waits for a
    // later one.
    if (!machine.TakeStateInfo(Anim(), true)) return;
    // A mercenary has no transition restrictions.
    if (machine.pendingState != MercState::Identity) {
        machine.currentState = machine.pendingState;
        // Identity marks an empty request, so after this reset the current state holds until
        // something new is requested.
        machine.pendingState = MercState::Identity;
    }
    AnimationStep();
}

// Runs each frame, not just on a state change, so a trigger is set only while the state's clip is
// not playing; otherwise the running clip would be triggered again every frame.
void RoleMerc::AnimationStep() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    switch (machine.currentState) {
        case MercState::Death:
            if (!IsPlaying(hashDeath0) && !IsPlaying(hashDeath1)) {
                // Set before the trigger so the animator already has the death type when it
                // reacts.
                animator->SetInteger("deathType", 0);
                animator->SetTrigger("death");
            }
            break;
        case MercState::Run:
            if (!IsPlaying(hashRun)) animator->SetTrigger("run");
            break;
        case MercState::Idle:
            if (!IsPlaying(hashIdle)) animator->SetTrigger("idle");
            break;
        case MercState::AttackIdle:
            if (!IsPlaying(hashAttackIdle)) animator->SetTrigger("attackIdle");
            break;
        case MercState::Attack:
            if (!IsPlaying(hashAttack)) animator->SetTrigger("attack");
            break;
        case MercState::Attacked:
            if (!IsPlaying(hashAttacked)) animator->SetTrigger("attacked");
            break;
        case MercState::Identity: break;
    }
}

// Strips what belongs to battle and leaves the object with its model and animator. This cannot be
// undone on the same object, since this component goes too.
void RoleMerc::ShowMode() {
    engine::World* world = GetGameObject()->GetWorld();
    if (const engine::Animator* animator = Anim())
        if (auto* sound = animator->GetGameObject()->GetComponent<engine::AudioEventSound>()) world->Destroy(sound);
    if (engine::GameObject* shadow = GetGameObject()->FindChild("Shadow")) world->Destroy(shadow);
    if (WeaponControlMerc* weapon = GetComponent<WeaponControlMerc>()) world->Destroy(weapon);
    if (battle::RoleNavBase* nav = RoleNavBase()) {
        // The agent is looked up through nav, so it is handled before nav itself is destroyed.
        if (auto* agent = nav->GetComponent<engine::NavAgent>()) world->Destroy(agent);
        world->Destroy(nav);
    }
    if (battle::HpDamage* hp = HpDamage()) world->Destroy(hp);
    world->Destroy(this);
}

}  // namespace battle
