/*
 * Runs an enemy's life from its birth on a path, through moving, shooting and taking hits, to its
 * death. Update makes the decisions and only requests states; LateUpdate then applies the pending
 * request under AllowsTransition and sets the animator's triggers. Awake wires the parts and the
 * attack callbacks, PreLoadObj readies the weapon, and Birth resets the state machine for a new
 * life. OnTakeDamage works outside that cycle, lowering the hit points and ending in Kill or in a
 * flag for a flinch. The isAttacked flag and roleAttack are shared with the pathstep helpers.
 */
#include "src/battle/RoleEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/CameraManager.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/EventRoleActions.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RolePathStep.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponSnipeLine.h"
#include "src/battle/WeaponControlBase.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/FollowItemTitle.h"
#include "src/battle_ui/PanelBattleHp.h"
#include "src/core/Sounds.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleEnemy, "battle.RoleEnemy") {
    t.Field("roleAttack", &RoleEnemy::roleAttack);
    t.Field("hpBarPointStand", &RoleEnemy::hpBarPointStand);
    t.Field("hpBarPointCrouch", &RoleEnemy::hpBarPointCrouch);
    t.Field("roleHead", &RoleEnemy::roleHead);
    t.Field("standCenter", &RoleEnemy::standCenter);
    t.Field("standSize", &RoleEnemy::standSize);
    t.Field("crouchCenter", &RoleEnemy::crouchCenter);
    t.Field("crouchSize", &RoleEnemy::crouchSize);
}

using State = RoleEnemy::EnemyState;

namespace {

battle_ui::BattleUIController* UI() { return battle_ui::BattleUIController::CurBattleUIController(); }

bool IsEnemyPoseCamera() {
    // Without a camera manager the answer is false, so a true result also means that the manager
    // exists.
    const CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr && cameras->IsEnemyPoseCamera();
}

void SetActiveIf(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// --- record and parts ---

std::shared_ptr<data::RoleSkinData> RoleEnemy::RoleSkinData() const { return skinData; }

void RoleEnemy::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    // A record of another type casts to null and so clears skinData; the methods below test for
    // that and carry on without a record.
    skinData = std::dynamic_pointer_cast<data::EnemySkinData>(value);
}

WeaponControlEnemy* RoleEnemy::WeaponControl() const { return weaponControl.Get(); }
engine::BoxCollider* RoleEnemy::BodyCollider() const { return bodyCollider.Get(); }
EventRoleActions* RoleEnemy::RoleActions() const { return roleActions_.Get(); }
WeaponSnipeLine* RoleEnemy::SnipeLine() const { return snipeLine_.Get(); }
engine::GameObject* RoleEnemy::ConvergeFirePoint() const { return convergeFirePoint_.Get(); }

void RoleEnemy::SetHpBarShown(bool shown) {
    hpBarShown_ = shown;
    // The marker's time starts again on showing as well as on hiding.
    alarmMarkerElapsed = 0.0f;
}

// Judges a request by the state now in force. Run does not lead straight to Attack or AttackIdle:
// arrival requests Idle first, and both are accepted from there. Idle, AttackIdle and Attack all
// accept Attacked, while Run does not, so a moving enemy does not flinch.
bool RoleEnemy::AllowsTransition(State current, State requested) {
    switch (current) {
        case State::Run: return requested == State::Death || requested == State::Idle || requested == State::EnterPose;
        case State::Idle:
            return requested == State::Death || requested == State::Run || requested == State::AttackIdle ||
                   requested == State::Attack || requested == State::Attacked || requested == State::EnterPose;
        case State::AttackIdle:
            return requested == State::Death || requested == State::Run || requested == State::Attack ||
                   requested == State::Attacked || requested == State::EnterPose;
        case State::Attack:
            return requested == State::Death || requested == State::Run || requested == State::Idle ||
                   requested == State::Attacked || requested == State::EnterPose;
        case State::Attacked:
            // A flinch can give way to whatever state was interrupted, but not to a second flinch.
            return requested != State::Identity && requested != State::Attacked;
        // Even Death is refused during the entry pose; Idle has to come first.
        case State::EnterPose: return requested == State::Idle;
        case State::Identity: return true;
        // Nothing leads out of Death, which is why Birth writes the machine's states directly.
        case State::Death: return false;
    }
    return false;
}

void RoleEnemy::Awake() {
    // The base fills the driver, hit points and animator by general searches. It has to run first,
    // since HpDamage() below reads its result and SetRoleNav and SetAnim overwrite the other two.
    RoleBase::Awake();
    if (GetComponent<RoleNavEnemy>() == nullptr) engine::Log::Info("Missing RoleNav!");
    SetRoleNav(GetComponent<RoleNavEnemy>());
    if (battle::HpDamage* hp = HpDamage())
        hp->OnTakeDamage.Add(this, &RoleEnemy::OnTakeDamage);
    else
        engine::Log::Error("Missing HpDamage!");
    // The animator of this named child replaces the one the base found. If the child is missing
    // the animator becomes null, and the Action methods then do nothing.
    engine::GameObject* body = GetGameObject()->FindChild("Fbx_Char_Tr01");
    engine::Animator* animator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    SetAnim(animator);
    if (animator == nullptr) engine::Log::Error("Missing playerAnimator!");
    if (!roleHead.Alive()) engine::Log::Error("Missing roleHead!");
    bodyCollider = GetComponent<engine::BoxCollider>();
    weaponControl = GetComponent<WeaponControlEnemy>();
    if (WeaponControlEnemy* weapons = weaponControl.Get())
        weapons->OwnerRole = this;
    else
        engine::Log::Error("Missing weaponController!");

    // The hashes are copied, so changing hashAttackIdle or hashAttack later does not reach
    // roleAttack.
    roleAttack.InitAttack(this, hashAttackIdle, hashAttack);
    // The callbacks hold a handle and not a bare pointer, so they do nothing when it no longer
    // yields the enemy.
    const engine::Handle<RoleEnemy> self(this);
    roleAttack.OnIdleWait = [self] {
        if (RoleEnemy* enemy = self.Get()) enemy->RequestState(State::Idle);
    };
    roleAttack.OnAttackIdleWait = [self] {
        if (RoleEnemy* enemy = self.Get()) enemy->RequestState(State::AttackIdle);
    };
    // The muzzle effect goes with the start of the clip, while the shot itself waits for
    // OnAttackRealFire partway through the loop.
    roleAttack.OnAttackAnimFire = [self] {
        RoleEnemy* enemy = self.Get();
        if (enemy == nullptr) return;
        enemy->RequestState(State::Attack);
        if (WeaponControlEnemy* weapons = enemy->WeaponControl()) weapons->MakeMuzzleFire();
    };
    roleAttack.OnAttackRealFire = [self] {
        RoleEnemy* enemy = self.Get();
        WeaponControlEnemy* weapons = enemy != nullptr ? enemy->WeaponControl() : nullptr;
        if (weapons != nullptr) weapons->Fire();
    };
    roleActions_ = GetComponentInChildren<EventRoleActions>(true);
    UpdateConvergeFire(GetTransform()->GetPosition(), GetGameObject());
}

void RoleEnemy::PreLoadObj() {
    if (battle::RoleNavBase* nav = RoleNavBase()) nav->StopNav();
    if (WeaponControlEnemy* weapons = weaponControl.Get()) weapons->PreLoadObj();
    // The line sits on the weapon, which exists only now.
    snipeLine_ = GetComponentInChildren<WeaponSnipeLine>(true);
}

// --- life ---

void RoleEnemy::Birth() {
    core::GameHelper& helper = core::GameHelper::Instance();
    battle::RoleNavBase* nav = RoleNavBase();
    const NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    // The equip level is settled before the weapons' birth and before EquipP0Hp is read for the
    // new life. Without a record, or without a path outside an uncharted level, it is left as it
    // was.
    if (skinData != nullptr) {
        if (helper.LevelTypeIsUncharted()) {
            const auto* ui = UI();
            const PassController* pass = ui != nullptr ? ui->GetPassController() : nullptr;
            const int kills = pass != nullptr ? pass->GetKillDetail(skinData->ID) : 0;
            // No kills and one kill both give level 3, while four kills give level 12.
            skinData->SetEquipLevel(std::max(kills, 1) * 3);
        } else if (path != nullptr) {
            skinData->SetEquipLevel(path->level);
        }
    }
    if (WeaponControlEnemy* weapons = weaponControl.Get()) weapons->Birth();

    deathElapsed = 0.0f;
    // Means that no death clip is chosen yet; Kill replaces it with 0 or 1.
    deathType = -1;
    // Written directly and not requested, because a role born again may still be in Death, which
    // refuses every request. Identity accepts whatever comes next.
    machine.pendingState = machine.currentState = machine.resumeState = State::Identity;
    // Without a record no hit point figure is passed at all, which differs from passing zero.
    pathstep::BirthOnPath(*this, skinData != nullptr ? std::optional<int>(skinData->EquipP0Hp()) : std::nullopt);
    SetupHud();
    // Played directly from its first frame, so a reused role leaves the last clip of its former
    // life without waiting for a transition.
    if (engine::Animator* animator = Anim()) animator->Play(hashIdle, 0, 0.0f);
    ResumeMove();
    // Raised last, so listeners run after the enemy has been put on its path and its display set
    // up.
    OnBirthDone.Raise();
}

void RoleEnemy::ResumeMove() { pathstep::ResumeMove(RoleNavBase(), roleAttack, isAttacked); }

void RoleEnemy::RestartPatrol() { pathstep::RestartPatrol(RoleNavBase(), roleAttack, isAttacked); }

void RoleEnemy::Kill(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    const DamageType type = hit != nullptr ? hit->DamageType : DamageType::Identity;
    // Stored here because ActionDeath needs it later, once LateUpdate has applied Death: a head
    // shot gives 1, any other hit or a null one gives 0.
    deathType = DeathTypeOf(type);
    ReportKill(hit);
}

void RoleEnemy::OnKillCleanUp() {
    SetHpBarShown(false);
    SetActiveIf(typeIcon, false);
}

void RoleEnemy::PlayEnterCamera() {
    battle_ui::BattleUIController* ui = UI();
    // The controller refuses a close-up outside the running battle; the point stays unused.
    if (ui == nullptr || !ui->IsGameRunning()) return;
    const battle::RoleNavBase* nav = RoleNavBase();
    NavPointBase* point = nav != nullptr ? nav->CurrentNavPoint() : nullptr;
    // The point must ask for a close-up and not have used it yet, and no other close-up may be
    // running.
    if (point == nullptr || !point->enableEnemyCamera || point->poseCameraPlayed || IsEnemyPoseCamera()) return;
    // The mark is on the point and not on the enemy, so one arrival uses up the close-up for
    // whoever reaches that point later.
    point->poseCameraPlayed = true;
    ui->ShowEnemyPose(this);
    RequestState(State::EnterPose);
}

// --- damage ---

void RoleEnemy::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    battle::HpDamage* hp = HpDamage();
    // Hits on a dead enemy are dropped, so a burst landing after the fatal shot cannot report the
    // kill twice.
    if (hit == nullptr || hp == nullptr || hp->IsDead()) return;
    int damage = hit->Damage;
    float headRate = headRatePlayer;
    float criticalRate = criticalRatePlayer;
    const WeaponArmPlayer* weapon = hit->WeaponArmPlayer.Get();
    if (weapon != nullptr) {
        const std::shared_ptr<data::WeaponData>& weaponData = weapon->WeaponData();
        const int defence = skinData != nullptr ? skinData->EquipP1Def() : 0;
        // Defence left over after the weapon's pierce. Defence 50 against pierce 30 gives 20, so a
        // hit of 60 becomes 100 / 120 * 60 = 50 before the spread of up to 5 either way.
        const int d = defence - (weaponData != nullptr ? weaponData->EquipP11Pierce() : 0);
        float value = 0.0f;
        // Pierce above the defence raises the damage: -50 doubles it, and -99 makes the divisor 1
        // and the factor 100. Below that the divisor would be zero or negative, so the factor
        // stays at 100 and no spread is added.
        if (d < -99) {
            value = static_cast<float>(hit->Damage) * 100.0f;
        } else {
            const float spread = engine::Engine::Current()->GetRandom().RangeFloat(-5.0f, 5.0f);
            value = 100.0f / static_cast<float>(d + 100) * static_cast<float>(hit->Damage) + spread;
        }
        damage = static_cast<int>(std::floor(value));
        if (skinData != nullptr && skinData->HasRss()) {
            const data::WeaponTypes type = weaponData != nullptr ? weaponData->WeaponType : data::WeaponTypes::Identity;
            // Scales the value already rounded down and rounds down again: a factor of 1.5 turns
            // 49 into 73.
            damage = static_cast<int>(std::floor(skinData->GetDamageFactor(type) * static_cast<float>(damage)));
        }
        const WeaponControlBase* control = weapon->WeaponControl.Get();
        // The rates depend on who holds the weapon. A missing control, owner or record leaves the
        // player's rates in force.
        const RoleBase* owner = control != nullptr ? control->OwnerRole.Get() : nullptr;
        const auto ownerSkin = owner != nullptr ? owner->RoleSkinData() : nullptr;
        if (ownerSkin != nullptr && ownerSkin->RoleType == data::RoleType::Merc) {
            headRate = headRateMerc;
            criticalRate = criticalRateMerc;
        }
    }
    // A weak hit can fall below zero through the spread, as 3 with a spread of -5 does, yet it
    // still counts as 1. The floor comes before the critical or head rate, so that rate multiplies
    // at least 1.
    damage = std::max(damage, 1);
    if (hit->DamageType == DamageType::DamageCritical)
        damage = static_cast<int>(std::floor(criticalRate * static_cast<float>(damage)));
    else if (hit->DamageType == DamageType::DamageHead)
        damage = static_cast<int>(std::floor(headRate * static_cast<float>(damage)));
    // Written back before the statistics, the damage text and Kill receive the hit, so they can
    // read the final figure from it.
    hit->FinalDamage = damage;

    battle_ui::BattleUIController* ui = UI();
    if (ui != nullptr) {
        if (PassController* pass = ui->GetPassController()) pass->AtkStatistic(hit);
        if (weapon != nullptr) PostMercShot(*hit, damage);
        if (battle_ui::PanelBattleHp* panel = ui->panelBattleHp.Get()) panel->ShowDamageText(hit);
    }

    hp->hp -= damage;
    // Clamped before the title refreshes, so a hit of 30 on 20 hit points leaves 0 and not -10.
    if (hp->hp < 0) hp->hp = 0;
    if (battle_ui::FollowItemTitle* title = hpBarTitle.Get()) title->RefreshHp();
    if (hp->hp <= 0) {
        Kill(hit);
        return;
    }
    // From here on only the flinch is decided: it takes a surviving enemy, a weapon with
    // IsCrickShot set and no flinch already flagged.
    if (weapon == nullptr || !weapon->IsCrickShot || isAttacked) return;
    const State current = machine.currentState;
    // The clip must really be playing, so a hit during a transition causes no flinch. The
    // interrupted state is kept in resumeState, and the flag waits for UpdateEnemyState to hand it
    // to pathstep::UpdateReactions.
    if ((current == State::Idle && IsPlaying(hashIdle)) || (current == State::Attack && IsPlaying(hashAttack))) {
        isAttacked = true;
        machine.resumeState = current;
    }
}

engine::Vec3 RoleEnemy::GetRandomDamagePoint() {
    std::vector<engine::Transform*> points;
    // Points whose handle yields nothing are left out, so the random choice falls on usable ones;
    // with none left, the body collider's position serves, then the role's own.
    for (const auto& p : damagePoints)
        if (engine::Transform* t = p.Get()) points.push_back(t);
    if (points.empty()) {
        engine::Log::Info("缺少敌人伤害点设定!");
        const engine::BoxCollider* box = bodyCollider.Get();
        return box != nullptr ? box->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    }
    // Relies on RangeInt leaving out its upper bound: three points give an index from 0 to 2.
    const int index = engine::Engine::Current()->GetRandom().RangeInt(0, static_cast<int>(points.size()));
    return points[static_cast<std::size_t>(index)]->GetPosition();
}

// --- decisions ---

const NavPose* RoleEnemy::CurrentPose() const {
    const battle::RoleNavBase* nav = RoleNavBase();
    if (nav == nullptr) return nullptr;
    // A point with its own pose overrides the path's. The returned pointer looks into the point or
    // path itself, so callers use it at once and do not keep it.
    if (const NavPointBase* point = nav->CurrentNavPoint(); point != nullptr && point->enableNavPose) return &point->navPose;
    const NavPathBase* path = nav->RolePath();
    return path != nullptr ? &path->navPose : nullptr;
}

float RoleEnemy::GetWalkRunValue() const {
    const NavPose* pose = CurrentPose();
    // The blend value is 0 for a walk and 1 for a run; without a pose the enemy runs.
    return pose != nullptr && pose->rolePoseMove == NavStateType::Walk ? 0.0f : 1.0f;
}

float RoleEnemy::GetIdlePose() const {
    const NavPose* pose = CurrentPose();
    return pose != nullptr ? static_cast<float>(pose->rolePoseIdle) : 0.0f;
}

float RoleEnemy::GetAttackPose() const {
    const NavPose* pose = CurrentPose();
    return pose != nullptr && pose->rolePoseAttack == AttackPoseType::Crouch ? 1.0f : 0.0f;
}

float RoleEnemy::GetAimUpDown() const {
    const auto* ui = UI();
    const RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    if (player == nullptr) return 0.0f;
    const WeaponControlEnemy* weapons = weaponControl.Get();
    const engine::Vec3 origin = weapons != nullptr && weapons->MainWeapon ? weapons->GetTransform()->GetPosition()
                                                                          : GetTransform()->GetPosition();
    const engine::Vec3 target = player->GetTransform()->GetPosition();
    const float dx = target.x - origin.x;
    const float dz = target.z - origin.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    const float dy = origin.y - target.y;
    // Level targets need no angle, and a player exactly above or below also gives 0 instead of 90
    // degrees.
    if (h == 0.0f || dy == 0.0f) return 0.0f;
    const float angle = std::atan2(std::fabs(dy), h) * engine::math::Rad2Deg;
    // Degrees, positive when the player is higher: 10 units away and 10 units up gives 45, and 10
    // units down gives -45.
    return target.y > origin.y ? angle : -angle;
}

void RoleEnemy::Update() {
    const float dt = engine::Time::DeltaTime();
    UpdateCollider();
    UpdateHudFollow(dt);
    // This is the state LateUpdate last applied, so facing and footsteps follow what the enemy is
    // already doing and not the request made at the end of this step.
    const State state = machine.currentState;
    if (state == State::Idle || state == State::AttackIdle || state == State::Attack) FacePlayer(dt);
    UpdateFootsteps(state, dt);
    UpdateEnemyState(dt);
}

void RoleEnemy::UpdateFootsteps(State state, float deltaTime) {
    if (state != State::Run) {
        // Cleared whenever the enemy is not running, so the first footstep comes a full interval
        // after it sets off.
        footstepElapsed = 0.0f;
        return;
    }
    // A walk steps slower than a run.
    const float interval = GetWalkRunValue() > 0.5f ? 0.35f : 0.55f;
    footstepElapsed += deltaTime;
    if (footstepElapsed < interval) return;
    footstepElapsed = 0.0f;
    core::sounds::PlayAt(core::sounds::kFootstep, GetTransform()->GetPosition());
}

void RoleEnemy::UpdateEnemyState(float deltaTime) {
    // While a close-up runs, every enemy stops deciding here, and the one whose entry clip has
    // finished ends it.
    if (IsEnemyPoseCamera()) {
        if (machine.IsClipFinished(Anim(), hashEnterPose)) {
            engine::Log::Info("进入动画播放完成！");
            // The manager needs no null test, because IsEnemyPoseCamera has just answered true
            // through it.
            if (EnemyPoseCamera* camera = CameraManager::Instance()->enemyPoseCamera.Get()) camera->TimeOut();
            RequestState(State::Idle);
        }
        return;
    }
    const battle::HpDamage* hp = HpDamage();
    if (hp != nullptr && hp->IsDead()) {
        // The request is repeated while the body is shown, which does no harm since Death refuses
        // it once in force. When the time is up the role has been hidden and nothing more is
        // requested.
        if (UpdateDeathCleanUp(deltaTime)) RequestState(State::Death);
        return;
    }
    battle::RoleNavBase* nav = RoleNavBase();
    // The reaction step stands before the driver test, so it runs even for a role without a
    // driver. While it reports a reaction, moving and shooting wait.
    if (pathstep::UpdateReactions(machine, Anim(), hashAttacked, nav, roleAttack, isAttacked) || nav == nullptr) return;
    if (nav->IsNaving()) {
        if (nav->CheckNavDone()) {
            nav->StopNav();
            RequestState(State::Idle);
            PlayEnterCamera();
        } else {
            RequestState(State::Run);
        }
        return;
    }
    if (nav->IsArrivedTerminal()) {
        // A true result means that the patrol has set off again, so the enemy must not attack in
        // the same step.
        if (!OnArriveTerminal()) UpdateAttackStep();
        return;
    }
    if (nav->CheckStayDone()) {
        ResumeMove();
        RequestState(State::Run);
        return;
    }
    // Still waiting at a point: a patrol stays idle until the alarm is raised, while an enemy on
    // another kind of path attacks at once.
    const NavPathBase* path = nav->RolePath();
    if (path == nullptr || !path->IsPatrolPath() || pathstep::IsAlarmRaised())
        UpdateAttackStep();
    else
        RequestState(State::Idle);
}

bool RoleEnemy::OnArriveTerminal() {
    const battle::RoleNavBase* nav = RoleNavBase();
    const NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    if (skinData != nullptr && skinData->RoleType == data::RoleType::EnemyVip) {
        // A VIP arriving during the winning shot must not turn the win into a loss.
        battle_ui::BattleUIController* ui = UI();
        if (ui != nullptr && ui->IsGameRunning()) ui->ShowFailPanel(battle_ui::FailType::VipGone);
        return false;
    }
    // Once the alarm is raised the route is not restarted, and the false result lets the enemy
    // attack from its last point.
    if (path != nullptr && path->IsPatrolPath() && !pathstep::IsAlarmRaised()) {
        RestartPatrol();
        RequestState(State::Run);
        return true;
    }
    return false;
}

void RoleEnemy::UpdateAttackStep() { pathstep::UpdateAttack(RoleNavBase(), roleAttack); }

// --- the late step ---

void RoleEnemy::LateUpdate() {
    if (!machine.TakeStateInfo(Anim(), true)) return;
    // Applied before the animation step, so a state requested in this frame's Update gets its
    // trigger in the same frame; the body check and the snipe line then see that state too.
    machine.ApplyPendingState(&RoleEnemy::AllowsTransition);
    AnimationStep();
    const bool playingDeath = IsPlaying(hashDeath0) || IsPlaying(hashDeath1);
    CheckDeathBody(machine.currentState == State::Death, playingDeath);
    UpdateSnipeLine();
}

void RoleEnemy::AnimationStep() {
    const engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    // Compared exactly below, which works because the Action methods write the getters' values
    // unchanged.
    const float standCrouch = animator->GetFloat("standCrouch");
    // A trigger is set only while the clip or its blend value differs from what the state wants,
    // so a clip that already matches is not started again each frame.
    switch (machine.currentState) {
        case State::Death: {
            const battle::HpDamage* hp = HpDamage();
            const bool inBulletTime = hp != nullptr && hp->LastHit() != nullptr && hp->LastHit()->InBulletTime;
            // A fatal hit in bullet time holds back the death clip. CheckDeathBody needs that clip
            // to be playing, so the body waits as well.
            if (!IsPlaying(hashDeath0) && !IsPlaying(hashDeath1) && !inBulletTime) ActionDeath();
            break;
        }
        case State::Run:
            if (!IsPlaying(hashRun) || animator->GetFloat("walkRun") != GetWalkRunValue()) ActionRun();
            break;
        case State::Idle:
            if (!IsPlaying(hashIdle) || standCrouch != GetIdlePose()) ActionIdle();
            break;
        case State::AttackIdle:
            if (!IsPlaying(hashAttackIdle)) ActionAttackIdle();
            break;
        case State::Attack:
            if (!IsPlaying(hashAttack) || standCrouch != GetAttackPose()) ActionAttack();
            break;
        case State::Attacked:
            if (!IsPlaying(hashAttacked) || standCrouch != GetAttackedPose()) ActionAttacked();
            break;
        case State::EnterPose:
            if (!IsPlaying(hashEnterPose) || standCrouch != GetAttackPose()) ActionEnterPose();
            break;
        case State::Identity: break;
    }
}

void RoleEnemy::ActionRun() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    // The blend value is written before the trigger, so the clip starts in the right pose.
    animator->SetFloat("walkRun", GetWalkRunValue());
    animator->SetTrigger("run");
}

void RoleEnemy::ActionIdle() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    animator->SetFloat("standCrouch", GetIdlePose());
    // The aim is taken when the trigger is set; a player who moves afterwards does not by that
    // alone bring a new trigger.
    animator->SetFloat("aimUpDown", GetAimUpDown());
    animator->SetTrigger("idle");
}

void RoleEnemy::ActionAttack() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    animator->SetFloat("standCrouch", GetAttackPose());
    animator->SetFloat("aimUpDown", GetAimUpDown());
    animator->SetTrigger("attack");
}

void RoleEnemy::ActionAttacked() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    animator->SetFloat("standCrouch", GetAttackedPose());
    animator->SetFloat("aimUpDown", GetAimUpDown());
    animator->SetTrigger("attacked");
}

void RoleEnemy::ActionAttackIdle() {
    if (engine::Animator* animator = Anim()) animator->SetTrigger("attackIdle");
}

void RoleEnemy::ActionEnterPose() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    // The entry pose uses the attack stance, and AnimationStep compares against that same value.
    animator->SetFloat("standCrouch", GetAttackPose());
    animator->SetTrigger("enterPose");
}

void RoleEnemy::ActionDeath() {
    engine::Animator* animator = Anim();
    if (animator == nullptr) return;
    animator->SetInteger("deathType", deathType);
    animator->SetTrigger("death");
}

void RoleEnemy::UpdateSnipeLine() {
    WeaponSnipeLine* line = snipeLine_.Get();
    if (line == nullptr) return;
    switch (machine.currentState) {
        case State::Idle:
        case State::AttackIdle: line->SnipeLineVisible = true; break;
        case State::Attack:
        case State::Attacked: {
            const EventRoleActions* actions = roleActions_.Get();
            // During a shot or a flinch the line shows only while the actions are unlocked;
            // without an EventRoleActions component it stays hidden.
            line->SnipeLineVisible = actions != nullptr && !actions->ActionsLocked();
            break;
        }
        // Covers Run, EnterPose, Death and the state before the first decision.
        default: line->SnipeLineVisible = false; break;
    }
}

}  // namespace battle
