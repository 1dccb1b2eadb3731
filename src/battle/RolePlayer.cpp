/*
 * Drives the player through a state machine stepped in two halves. Button handlers and fixed-step
 * checks write one shared slot, pendingState, where the last writer wins; LateUpdate passes it
 * through the Allows table into currentState and fires the matching animator trigger. That trigger
 * raises stateEntered, which the fixed-step state logic clears once the state's one-time work is
 * done, timed by the clip snapshot in stateInfo. Several fixed steps, or none, can fall between
 * two LateUpdates, so the work there has to tolerate repeats. A life begins in Birth, which writes
 * the state directly, and ends when OnTakeDamage marks the hit points dead and CheckDeath requests
 * Death.
 */
#include "src/battle/RolePlayer.h"

#include <array>
#include <cmath>

#include "engine/AimIK.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavAgent.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/ConvergeFireData.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/core/Sounds.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(RolePlayer, "battle.RolePlayer") {
    t.Field("standCenter", &RolePlayer::standCenter);
    t.Field("standHeight", &RolePlayer::standHeight);
    t.Field("crouchCenter", &RolePlayer::crouchCenter);
    t.Field("crouchHeight", &RolePlayer::crouchHeight);
}

namespace {

constexpr float kBirthInvincibleSeconds = 5.0f;
constexpr float kTurnRate = 20.0f;
constexpr float kAimDistance = 20.0f;
constexpr int kStateCount = 17;

using S = PlayerState;

// Indexed by the enum's numeric value, so the order here must match PlayerState exactly:
// CrouchChangeMag is 5 and its name stands at index 5. A state added to the enum needs its name at
// the same position and a larger kStateCount, or StateHash yields the wrong clip.
constexpr std::array<const char*, kStateCount> kStateNames = {
    "Identity",    "StandIdle",   "StandIdle0",  "CrouchIdle", "CrouchChangeWeapon", "CrouchChangeMag",
    "AttackIdle1", "AttackIdle2", "AttackIdle3", "AttackIdle4", "Attack1",           "Attack2",
    "Attack3",     "Attack4",     "StandChangeWeapon", "Run",  "Death"};

int Index(PlayerState state) { return static_cast<int>(state); }

bool In(PlayerState state, std::initializer_list<PlayerState> states) {
    for (PlayerState s : states)
        if (s == state) return true;
    return false;
}

// A missing weapon, or one without data, belongs to neither class. RaiseGun then makes no request
// at all, because both this test and IsSnipe answer false.
bool IsRifleClass(const WeaponArmPlayer* weapon) {
    return weapon != nullptr && weapon->WeaponData() != nullptr && weapon->WeaponData()->IsWeaponType2();
}

bool IsSnipe(const WeaponArmPlayer* weapon) {
    return weapon != nullptr && weapon->WeaponData() != nullptr && weapon->WeaponData()->IsSnipe();
}

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

// Null while no battle UI exists, so callers test the result before use.
battle_ui::PanelBattleControl* ControlPanel() {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
}

}  // namespace

RolePlayer::RolePlayer() = default;

// A value outside the name table gives HashAnimUnset instead of reading past the array.
int RolePlayer::StateHash(PlayerState state) {
    const int i = Index(state);
    return i >= 0 && i < kStateCount ? engine::AnimHash(kStateNames[static_cast<std::size_t>(i)]) : HashAnimUnset;
}

// Judges a request against the current state only; a refused request is dropped, not queued. The
// button handlers repeat part of these rules in their own state tests, so a new transition often
// needs a change in both places.
bool RolePlayer::Allows(PlayerState current, PlayerState requested) {
    switch (current) {
        // The starting states accept anything, which lets the first CrouchIdle request after Birth
        // through.
        case S::Identity:
        case S::StandIdle:
        case S::StandIdle0:
            return true;
        // CrouchIdle is not in its own list, so asking for it again changes nothing except that it
        // replaces an earlier request in the slot.
        case S::CrouchIdle:
            return In(requested, {S::CrouchChangeWeapon, S::CrouchChangeMag, S::AttackIdle1, S::AttackIdle2, S::AttackIdle3,
                                  S::AttackIdle4, S::Run, S::Death});
        // No Run here: a crouched weapon swap plays to its end before the player can leave cover,
        // while a magazine change below can be broken off by a run.
        case S::CrouchChangeWeapon:
            return In(requested, {S::CrouchIdle, S::Death});
        case S::CrouchChangeMag:
            return In(requested, {S::CrouchIdle, S::Run, S::Death});
        case S::AttackIdle1:
            return In(requested, {S::CrouchIdle, S::CrouchChangeMag, S::AttackIdle3, S::AttackIdle4, S::Attack1,
                                  S::StandChangeWeapon, S::Run, S::Death});
        case S::AttackIdle2:
            return In(requested, {S::CrouchIdle, S::CrouchChangeMag, S::AttackIdle3, S::AttackIdle4, S::Attack2,
                                  S::StandChangeWeapon, S::Run, S::Death});
        // A readied grenade or rocket cannot be put away; the only ways on are its own attack or
        // death.
        case S::AttackIdle3:
            return In(requested, {S::Attack3, S::Death});
        case S::AttackIdle4:
            return In(requested, {S::Attack4, S::Death});
        case S::Attack1:
            return In(requested, {S::AttackIdle1, S::Death});
        case S::Attack2:
            return In(requested, {S::AttackIdle2, S::Death});
        // The throw, the rocket shot and the run share one exit, back to cover.
        case S::Attack3:
        case S::Attack4:
        case S::Run:
            return In(requested, {S::CrouchIdle, S::Death});
        case S::StandChangeWeapon:
            return In(requested, {S::AttackIdle1, S::AttackIdle2, S::Run, S::Death});
        // Death accepts no request, so a revive has to set currentState itself, as Birth does.
        case S::Death:
            return false;
    }
    // Reached only by a value that is not one of the enumerators.
    return false;
}

WeaponControlPlayer* RolePlayer::WeaponControl() const { return weaponControl.Get(); }
battle::BattleCamera* RolePlayer::BattleCamera() const { return battleCamera.Get(); }
engine::GameObject* RolePlayer::AimTarget() const { return aimTarget.Get(); }

std::shared_ptr<data::RoleSkinData> RolePlayer::RoleSkinData() const { return skinData; }

// A record of another type, or null, makes the cast yield null and so clears the skin held before.
void RolePlayer::SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) {
    skinData = std::dynamic_pointer_cast<data::PlayerSkinData>(value);
}

// Mirrors the model through the sign of its x scale. A value that is neither Left nor Right is
// stored but leaves the scale as it was.
void RolePlayer::SetFaceDirection(DirType1 value) {
    faceDirection = value;
    if (value == DirType1::Right)
        GetTransform()->SetLocalScale(engine::Vec3(-1.0f, 1.0f, 1.0f));
    else if (value == DirType1::Left)
        GetTransform()->SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
}

// --- creation ---

void RolePlayer::Awake() {
    // The default effect names fill in only when nothing was set, and do so before RoleBase::Awake
    // runs.
    if (prebNameEfxFirstAid.empty()) prebNameEfxFirstAid = "Widgets/Prefab_Efx_FirstAid";
    if (prebNameEfxRespawn.empty()) prebNameEfxRespawn = "Widgets/Prefab_Efx_Respawn";
    RoleBase::Awake();
    engine::GameObject* self = GetGameObject();
    engine::GameObject* hips = self->FindChild("Fbx_Char/Bip001");
    bodyHips = hips != nullptr ? hips->GetTransform() : nullptr;
    if (!bodyHips.Alive()) engine::Log::Error("Missing bodyHips!");
    // Looked up once here; without a main camera the handle stays null, and RotateWithCamera then
    // skips both the turn and the target's placement.
    if (const engine::Camera* main = engine::Camera::Main()) battleCamera = main->GetComponent<battle::BattleCamera>();
    weaponControl = GetComponent<WeaponControlPlayer>();
    if (WeaponControlPlayer* weapons = weaponControl.Get())
        weapons->OwnerRole = this;
    else
        engine::Log::Info("Missing weaponController!");
    characterController = GetComponent<engine::MovementCapsule>();
    if (!characterController.Alive()) engine::Log::Error("Missing characterController!");
    engine::GameObject* body = self->FindChild("Fbx_Char");
    playerAnimator = body != nullptr ? body->GetComponent<engine::Animator>() : nullptr;
    if (playerAnimator.Alive())
        SetAnim(playerAnimator.Get());
    else
        engine::Log::Error("Missing playerAnimator!");
    aimIK = self->GetComponentInChildren<engine::AimIK>(true);
    if (!aimIK.Alive()) engine::Log::Error("Missing aimIK!");
    if (RoleNavBase() == nullptr) engine::Log::Info("Missing RoleNav!");
    // This subscription is what routes incoming hits to OnTakeDamage; without an HpDamage
    // component the player takes no damage through it.
    if (battle::HpDamage* hp = HpDamage())
        hp->OnTakeDamage.Add(this, &RolePlayer::OnTakeDamage);
    else
        engine::Log::Error("Player Missing HpDamage!");
    // A separate object in the world, not a part of the player, which is why ShowMode has to
    // destroy it on its own.
    aimTarget = engine::GameObject::Create("AimTarget");
}

void RolePlayer::Start() {
    if (engine::AimIK* solver = aimIK.Get()) {
        solver->target = aimTarget.Alive() ? aimTarget->GetTransform() : nullptr;
        // The solver stays off until RotateWithCamera finds an aiming state; left on, it would
        // bend the body toward the target while the player crouches.
        solver->SetEnabled(false);
    }
}

// --- birth ---

void RolePlayer::Birth() {
    // The birth point is checked before anything is changed, so a path without one leaves the role
    // exactly as it was, apart from the logged error.
    battle::RoleNavBase* nav = RoleNavBase();
    const auto* path = nav != nullptr ? dynamic_cast<const BattlePathPlayer*>(nav->RolePath()) : nullptr;
    NavPointBase* point = path != nullptr ? path->NavPointAt(path->birthPointIndex) : nullptr;
    if (point == nullptr) {
        engine::Log::Error("玩家路径没有出生点，无法出现！");
        return;
    }

    engine::Log::Info("玩家角色出现！+");
    // Written directly because a dead player's state would refuse the request. Clearing
    // pendingState as well keeps a request left from the previous life from being applied to the
    // new one.
    currentState = PlayerState::Identity;
    pendingState = PlayerState::Identity;
    if (WeaponControlPlayer* weapons = weaponControl.Get()) {
        weapons->UseUnchartedWeapon = core::GameHelper::Instance().LevelTypeIsUncharted();
        weapons->Birth();
    }
    if (battle::HpDamage* hp = HpDamage()) {
        const archive::PlayerArchive* pa = Archive();
        // The total comes from the archive before hp->Birth() runs, so that call already works
        // with the player's current maximum. Without role data the old total stays.
        if (pa != nullptr && pa->RoleData() != nullptr) hp->hpTotal = pa->RoleData()->TotalData().Hp;
        hp->Birth();
        hp->EnterInvincible(kBirthInvincibleSeconds);
    }
    ShowEfxRespawn(GetTransform()->GetPosition());
    OnHpChanged.Raise(false);
    if (battle_ui::PanelBattleControl* panel = ControlPanel()) panel->Birth();
    reloadPending = false;
    // Jumps straight into the crouch clip. While currentState is Identity the animation step
    // leaves the animator alone, and when CrouchIdle is accepted with this clip still playing, the
    // hashes match and no trigger is fired.
    if (engine::Animator* animator = playerAnimator.Get()) animator->Play("CrouchIdle", 0, 0.0f);
    nav->CurPointIndex = path->birthPointIndex;
    GetTransform()->SetPosition(point->GetTransform()->GetPosition());
    // Sets the navigation going to the point the role already stands on; CheckArrival then sees
    // the arrival and requests CrouchIdle, which the button handlers need before they respond.
    nav->GoDestPoint();
    UpdateFaceDirection();
    engine::Log::Info("玩家角色出现！-");
}

// --- frame ---

void RolePlayer::TakeStateInfo() {
    if (const engine::Animator* animator = playerAnimator.Get()) stateInfo = animator->GetCurrentStateInfo(0);
}

// Tests the stored snapshot, not the animator's live state, so TakeStateInfo must have run first
// in the same step. A clip that is still blending counts as not playing, which keeps timed actions
// from starting on the outgoing clip.
bool RolePlayer::IsPlayingClip(int hash) const {
    const engine::Animator* animator = playerAnimator.Get();
    return animator != nullptr && stateInfo.shortNameHash == hash && !animator->IsInTransition(0);
}

bool RolePlayer::IsClipPast(int hash, float t) const { return IsPlayingClip(hash) && stateInfo.normalizedTime > t; }

// The order settles which request survives: CheckDeath writes after the arrival and state logic,
// so within a step Death replaces whatever they asked for. The snapshot comes first because the
// state logic times itself by it.
void RolePlayer::FixedUpdate() {
    TakeStateInfo();
    CheckArrival();
    UpdatePlayerState();
    CheckDeath();
    UpdateControllerShape();
}

void RolePlayer::LateUpdate() {
    RotateWithCamera();
    // Taken again because the animator may have moved on since the last fixed step, and the
    // comparison in ApplyStateAnimation needs the present clip.
    TakeStateInfo();
    const engine::Animator* animator = playerAnimator.Get();
    // During a blend nothing is applied and pendingState is kept, so a request made now waits for
    // the blend to end unless a later one replaces it.
    if (animator != nullptr && animator->IsInTransition(0)) return;
    ApplyPendingState();
    ApplyStateAnimation();
}

void RolePlayer::ApplyPendingState() {
    if (pendingState == PlayerState::Identity) return;
    if (Allows(currentState, pendingState)) currentState = pendingState;
    // Cleared whether accepted or not; a refused request would otherwise linger and take effect in
    // some later state.
    pendingState = PlayerState::Identity;
}

void RolePlayer::PlayState(PlayerState state) {
    engine::Animator* animator = playerAnimator.Get();
    if (animator == nullptr) return;
    switch (state) {
        case S::Identity:
            return;
        case S::StandIdle:
        case S::StandIdle0:
            animator->SetTrigger("standIdle");
            return;
        case S::CrouchIdle:
            // The run flag is a lasting bool, unlike the triggers, so it has to be lowered here or
            // the animator would still be told to run after arrival.
            animator->SetBool("run", false);
            animator->SetTrigger("crouch");
            return;
        case S::CrouchChangeWeapon:
        case S::StandChangeWeapon:
            animator->SetTrigger("changeWeapon");
            OnChangeWeaponBegan.Raise();
            return;
        case S::CrouchChangeMag:
            animator->SetTrigger("changeMag");
            return;
        case S::AttackIdle1:
        case S::AttackIdle2:
        case S::AttackIdle3:
        case S::AttackIdle4:
            // Numbers the four aims from 1: AttackIdle3 has value 8 and AttackIdle1 has 6, so
            // attackType becomes 8 - 6 + 1 = 3. The four enumerators must stay consecutive for
            // this.
            animator->SetInteger("attackType", Index(state) - Index(S::AttackIdle1) + 1);
            animator->SetTrigger("aim");
            return;
        case S::Attack1:
        case S::Attack2:
        case S::Attack3:
        case S::Attack4:
            // Shared by the four attacks without a number of its own; attackType still holds the
            // one written by the preceding aim state.
            animator->SetTrigger("attack");
            return;
        case S::Run:
            animator->SetBool("run", true);
            return;
        case S::Death:
            animator->SetTrigger("death");
            return;
    }
}

void RolePlayer::ApplyStateAnimation() {
    if (currentState == PlayerState::Identity) return;
    // The standing variant plays the standing clip.
    const PlayerState clip = currentState == PlayerState::StandIdle0 ? PlayerState::StandIdle : currentState;
    // The animator is driven by difference: as long as the clip playing is not the state's clip,
    // the trigger is fired, and once they agree nothing more is sent. This also means stateEntered
    // is raised only when a clip change was really needed.
    if (stateInfo.shortNameHash == StateHash(clip)) return;
    PlayState(currentState);
    stateEntered = true;
}

// Safe to call on consecutive steps: when the weapon refuses the shot, it returns false before the
// alarm or the mercenaries' mark is touched.
bool RolePlayer::ShootOnce() {
    WeaponControlPlayer* weapons = weaponControl.Get();
    if (weapons == nullptr || !weapons->WeaponShot()) return false;
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    if (RoundController* rounds = ui != nullptr ? ui->GetRoundController() : nullptr) {
        // The first shot of a round alarms the patrols.
        if (!rounds->RoundAlarmRaised) core::sounds::Play(core::sounds::kAlarm);
        // Raised after the sound test above, so the alarm is heard for the first shot only and
        // later shots find the flag already set.
        rounds->RoundAlarmRaised = true;
    }
    // Under converge fire the enemy the player last shot becomes the mercenaries' mark.
    if (core::GameHelper::Instance().IsConvergeFire)
        if (battle_ui::PanelBattleControl* panel = ControlPanel())
            panel->UpdateConvergeFireInfo(battle::ConvergeFireData::PosType::SHOT_POS);
    return true;
}

void RolePlayer::ResetRotation() { GetTransform()->SetRotation(engine::Quat::Identity()); }

// The progress of a magazine change is kept by the control panel, not here. Without a panel the
// answer is false, so a reload then completes on the next step without waiting.
bool RolePlayer::IsMagChanging() const {
    const battle_ui::PanelBattleControl* panel = ControlPanel();
    return panel != nullptr && panel->IsChangingMag();
}

void RolePlayer::UpdatePlayerState() {
    WeaponControlPlayer* weapons = weaponControl.Get();
    // The comparison relies on enum order: it lets CrouchIdle (3) to StandChangeWeapon (14)
    // through and leaves out the idle starts, Run and Death, which have no step logic.
    if (weapons == nullptr || currentState < S::CrouchIdle || currentState > S::StandChangeWeapon) return;
    const int hash = StateHash(currentState);
    switch (currentState) {
        case S::CrouchIdle:
            if (stateEntered) {
                stateEntered = false;
                // The aiming states turn the body with the camera; this brings it back to its
                // neutral rotation once the player is in cover again.
                ResetRotation();
            }
            // Settles a magazine change that a run broke off: the panel's change went on during
            // the run, and the bullets arrive only when it has finished and the player is back in
            // cover.
            if (reloadPending && !IsMagChanging()) {
                reloadPending = false;
                weapons->ChangeMag();
                RequestState(S::CrouchIdle);
            }
            return;
        case S::CrouchChangeWeapon:
            // The new weapon appears part-way through the swap clip. stateEntered makes it happen
            // once, and testing this before the clip's end ensures that a long step passing both
            // marks still swaps before leaving the state.
            if (stateEntered && IsClipPast(hash, 0.4f)) {
                stateEntered = false;
                weapons->ChangeTakeWeapon();
            }
            if (IsClipPast(hash, 1.0f)) RequestState(S::CrouchIdle);
            return;
        case S::CrouchChangeMag:
            // The first step only starts the panel's change and returns; the following steps wait
            // for it to finish, so the reload lasts as long as the panel says, not as long as the
            // clip.
            if (stateEntered) {
                stateEntered = false;
                ResetRotation();
                if (battle_ui::PanelBattleControl* panel = ControlPanel()) panel->ChangeMagStart();
                return;
            }
            // Once: the frame's later fixed steps would reload (and be heard) again.
            if (IsMagChanging() || pendingState == S::CrouchIdle) return;
            reloadPending = false;
            weapons->ChangeMag();
            RequestState(S::CrouchIdle);
            return;
        case S::StandChangeWeapon:
            if (stateEntered && IsClipPast(hash, 0.2f)) {
                stateEntered = false;
                weapons->ChangeTakeWeapon();
            }
            if (IsClipPast(hash, 1.0f)) {
                // A standing swap returns to the aim, not to cover, and the aim depends on the
                // gun: AttackIdle1 for the rifle class, AttackIdle2 for a sniper rifle. By now
                // ChangeTakeWeapon has run.
                const WeaponArmPlayer* take = weapons->TakeWeapon.Get();
                if (IsRifleClass(take))
                    RequestState(S::AttackIdle1);
                else if (IsSnipe(take))
                    RequestState(S::AttackIdle2);
            }
            return;
        default:
            UpdateAttackState(*weapons, hash);
            return;
    }
}

void RolePlayer::UpdateAttackState(WeaponControlPlayer& weapons, int hash) {
    switch (currentState) {
        case S::AttackIdle1:
        case S::AttackIdle2:
            if (!weapons.HasBullet()) {
                // The empty gun clicks once, then reloads; the state changes after the frame's
                // fixed steps, which all come here.
                if (const WeaponArmPlayer* weapon = weapons.CurWeapon.Get(); weapon != nullptr && pendingState != S::CrouchChangeMag)
                    core::sounds::PlayAt(core::sounds::kEmpty, weapon->GetTransform()->GetPosition());
                RequestState(S::CrouchChangeMag);
            }
            else if (firePressed && !reloadPending)  // a trigger held while the gun came up fires
                RequestState(currentState == S::AttackIdle1 ? S::Attack1 : S::Attack2);
            return;
        case S::AttackIdle3:
        case S::AttackIdle4:
            // Normalized time counts lengths of the clip, so a grenade or rocket that is held
            // ready goes off by itself after six of them even if the fire button is not pressed.
            if (IsClipPast(hash, 6.0f)) RequestState(currentState == S::AttackIdle3 ? S::Attack3 : S::Attack4);
            return;
        case S::Attack1:
        case S::Attack2:
            // Tried on each fixed step while the trigger is held; the weapon decides whether a
            // shot is due. The second test runs after the shot, so the last bullet leads back to
            // the aim state in the same step, where the empty gun starts its reload.
            if (weapons.HasBullet()) ShootOnce();
            if (!weapons.HasBullet()) RequestState(currentState == S::Attack1 ? S::AttackIdle1 : S::AttackIdle2);
            return;
        case S::Attack3:
        case S::Attack4: {
            // The throw waits for its weapon: from the release point on, the shot is tried every
            // step while the weapon cools down, and the gun comes back only after it.
            const float release = currentState == S::Attack3 ? 0.8f : 0.1f;
            if (stateEntered && IsClipPast(hash, release)) {
                const WeaponArmPlayer* weapon = weapons.CurWeapon.Get();
                // IsFireCoolDown reads as true once the weapon is ready, hence the negation. It is
                // read before ShootOnce, so the answer describes the weapon before this attempt.
                const bool coolingDown = weapon != nullptr && !weapon->IsFireCoolDown();
                // A refusal while cooling down keeps stateEntered raised, and the shot is tried
                // again next step. A refusal for another reason, or no weapon at all, gives up so
                // the player is not stuck in the throw.
                if (ShootOnce() || !coolingDown) stateEntered = false;
            }
            if (!stateEntered && IsClipPast(hash, 1.0f)) {
                weapons.UseTakeWeapon();
                RequestState(S::CrouchIdle);
            }
            return;
        }
        default:
            return;
    }
}

// Acts only while a run is under way; StopNav comes with the request so that the arrival is not
// reported again on later steps.
void RolePlayer::CheckArrival() {
    battle::RoleNavBase* nav = RoleNavBase();
    if (nav == nullptr || !nav->IsNaving() || !nav->IsAtTargetLocation()) return;
    nav->StopNav();
    RequestState(S::CrouchIdle);
}

void RolePlayer::CheckDeath() {
    const battle::HpDamage* hp = HpDamage();
    // Asked for again on each step, so a button request that replaced it in the slot only delays
    // the death. Once in Death, the table drops the repeats.
    if (hp != nullptr && hp->IsDead()) RequestState(S::Death);
}

void RolePlayer::UpdateControllerShape() {
    engine::MovementCapsule* capsule = characterController.Get();
    if (capsule == nullptr) return;
    // The grenade is aimed and thrown from the crouch, so its two states count as low; the
    // rocket's states, the run and the standing swap use the full height.
    const bool crouched =
        In(currentState, {S::CrouchIdle, S::CrouchChangeWeapon, S::CrouchChangeMag, S::AttackIdle3, S::Attack3, S::Death});
    capsule->center = crouched ? crouchCenter : standCenter;
    capsule->height = crouched ? crouchHeight : standHeight;
}

void RolePlayer::RotateWithCamera() {
    const battle::BattleCamera* view = battleCamera.Get();
    // Covers values 6 to 13, the grenade included, while the solver below leaves the grenade out:
    // the body turns for a throw, but no gun is lined up.
    if (view != nullptr && currentState >= S::AttackIdle1 && currentState <= S::Attack4) {
        engine::Transform* self = GetTransform();
        const engine::Vec3 own = self->GetEulerAngles();
        // Only the yaw is taken from the camera; the player's own pitch and roll stay, so looking
        // up or down does not tilt the body.
        const engine::Quat goal = engine::Quat::Euler(own.x, view->GetTransform()->GetEulerAngles().y, own.z);
        // Closes a share of the remaining angle each frame: at 0.02 seconds the factor is 0.02 *
        // 20 = 0.4, so a gap of 10 degrees shrinks to about 6.
        self->SetRotation(engine::Quat::Slerp(self->GetRotation(), goal, engine::Time::SmoothDeltaTime() * kTurnRate));
    }
    engine::AimIK* solver = aimIK.Get();
    if (solver == nullptr) return;
    const bool aiming = In(currentState, {S::AttackIdle1, S::AttackIdle2, S::AttackIdle4, S::Attack1, S::Attack2, S::Attack4});
    solver->SetEnabled(aiming);
    if (!aiming) return;
    const WeaponControlPlayer* weapons = weaponControl.Get();
    const WeaponArmPlayer* weapon = weapons != nullptr ? weapons->CurWeapon.Get() : nullptr;
    // Set each frame because the weapon in hand can change, and each weapon brings its own bone to
    // aim with.
    solver->bone = weapon != nullptr ? weapon->aimIKSolver.Get() : nullptr;
    if (view != nullptr && aimTarget.Alive()) {
        const engine::Transform* eye = view->GetTransform();
        // The target lies straight ahead of the camera at a fixed distance, so the gun points
        // where the view's centre looks, whatever stands in between.
        aimTarget->GetTransform()->SetPosition(eye->GetPosition() + eye->Forward() * kAimDistance);
    }
}

// --- handlers ---

void RolePlayer::RaiseGun() {
    const WeaponControlPlayer* weapons = weaponControl.Get();
    const WeaponArmPlayer* take = weapons != nullptr ? weapons->TakeWeapon.Get() : nullptr;
    if (IsRifleClass(take))
        RequestState(S::AttackIdle1);
    else if (IsSnipe(take))
        RequestState(S::AttackIdle2);
}

void RolePlayer::OnFireBtnClick(engine::GameObject*) {
    // Only raises the gun from cover; firing itself comes from OnFireBtnPress or from a trigger
    // that is still held when the aim state is reached.
    if (currentState == S::CrouchIdle && !reloadPending) RaiseGun();
}

void RolePlayer::OnFireBtnPress(bool pressed) {
    // Recorded before the reload check, so that releasing the button during an owed reload is not
    // missed and the aim state does not fire on its own later.
    firePressed = pressed;
    if (reloadPending) return;
    if (pressed) {
        // Each aim state lies four places before its attack: AttackIdle2 is 7 and Attack2 is 11.
        // Changing the enum's order would break this.
        if (currentState >= S::AttackIdle1 && currentState <= S::AttackIdle4)
            RequestState(static_cast<PlayerState>(Index(currentState) + 4));
        return;
    }
    // Indexed from AttackIdle1. Attack1 and Attack2 fall back to their aims, entries 4 and 5. An
    // aim state maps to itself, which the table refuses, so its effect is to cancel an attack
    // requested but not yet applied. Attack3 and Attack4 lie outside the range, so letting go does
    // not stop a throw.
    static constexpr std::array<PlayerState, 6> kReleased = {S::AttackIdle1, S::AttackIdle2, S::AttackIdle3,
                                                             S::AttackIdle4, S::AttackIdle1, S::AttackIdle2};
    if (currentState >= S::AttackIdle1 && currentState <= S::Attack2)
        RequestState(kReleased[static_cast<std::size_t>(Index(currentState) - Index(S::AttackIdle1))]);
}

// Works as a toggle between cover and aim, and raises the gun under the same conditions as the
// fire button.
void RolePlayer::OnCrouchBtnClick(engine::GameObject*) {
    if (currentState == S::CrouchIdle)
        OnFireBtnClick(nullptr);
    else if (currentState == S::AttackIdle1 || currentState == S::AttackIdle2)
        RequestState(S::CrouchIdle);
}

void RolePlayer::OnChangeMagBtnClick(engine::GameObject*) {
    if (reloadPending) return;
    if (In(currentState, {S::CrouchIdle, S::AttackIdle1, S::AttackIdle2})) RequestState(S::CrouchChangeMag);
}

void RolePlayer::OnChangeWeaponBtnClick(engine::GameObject*) {
    const WeaponControlPlayer* weapons = weaponControl.Get();
    if (weapons == nullptr || weapons->CurWeapon.Get() == nullptr || weapons->IsUsingTutorialWeapon() || reloadPending)
        return;
    if (currentState == S::CrouchIdle)
        RequestState(S::CrouchChangeWeapon);
    else if (currentState == S::AttackIdle1 || currentState == S::AttackIdle2)
        RequestState(S::StandChangeWeapon);
}

// Shared by the grenade and the rocket, which differ in the archive's weapon id and the aim state.
// The three states tested all accept either aim state. The weapon is exchanged right here, ahead
// of the state change, which waits for LateUpdate; UpdateAttackState gives the gun back after the
// shot.
void RolePlayer::ReadyPropWeapon(const std::string& seqId, PlayerState aimState) {
    WeaponControlPlayer* weapons = weaponControl.Get();
    if (weapons == nullptr || weapons->CurWeapon.Get() == nullptr || weapons->IsUsingTutorialWeapon()) return;
    if (!weapons->HasBullet(seqId) || reloadPending) return;
    if (!In(currentState, {S::CrouchIdle, S::AttackIdle1, S::AttackIdle2})) return;
    RequestState(aimState);
    weapons->ChangeWeapon(seqId);
    weapons->ReadyCannonShot();
}

void RolePlayer::OnGrenadeBtnClick(engine::GameObject*) {
    if (const archive::PlayerArchive* pa = Archive()) ReadyPropWeapon(pa->WeaponSeqID3(), S::AttackIdle3);
}

void RolePlayer::OnRpgBtnClick(engine::GameObject*) {
    if (const archive::PlayerArchive* pa = Archive()) ReadyPropWeapon(pa->WeaponSeqID4(), S::AttackIdle4);
}

void RolePlayer::Move(bool toNext) {
    battle::RoleNavBase* nav = RoleNavBase();
    if (nav == nullptr || nav->IsNaving()) return;
    // Refuses to leave either end of the path: going on needs a next point, going back an index
    // above 0.
    if (toNext ? !nav->HasNextNavPoint() : nav->CurPointIndex <= 0) return;
    if (!In(currentState, {S::CrouchIdle, S::CrouchChangeMag, S::AttackIdle1, S::AttackIdle2})) return;
    // Leaving cover in the middle of a magazine change records the debt. Until CrouchIdle pays it,
    // firing, reloading and changing weapons are blocked, but moving on is not.
    if (currentState == S::CrouchChangeMag && IsMagChanging()) reloadPending = true;
    RequestState(S::Run);
    if (toNext)
        nav->GoNextPoint();
    else
        nav->GoPrevPoint();
    // The facing is read from the navigation's current point, so it follows the calls that send
    // the role on.
    UpdateFaceDirection();
}

void RolePlayer::OnGoLeftBtnClick(engine::GameObject*) { Move(false); }

void RolePlayer::OnGoRightBtnClick(engine::GameObject*) { Move(true); }

void RolePlayer::OnAidBtnClick(engine::GameObject*) {
    archive::PlayerArchive* pa = Archive();
    battle::HpDamage* hp = HpDamage();
    if (pa == nullptr || hp == nullptr || hp->IsDead()) return;
    // An aid kit is spent only when it can help: at full hit points, or with none left, nothing is
    // taken from the archive.
    if (pa->Aid() <= 0 || hp->hp >= hp->hpTotal) return;
    core::GameHelper::Instance().LostReward(data::PropData::PropIDAid, 1, core::ObtainMethodType::Battle);
    AddHp(core::GameHelper::AidKitHp);
}

void RolePlayer::OnTutorialWeaponBtnClick(engine::GameObject*) {
    if (WeaponControlPlayer* weapons = weaponControl.Get()) weapons->ChangeTutorialWeapon();
}

// Same states for which RotateWithCamera enables the aim solver; the two lists have to be changed
// together or the crosshair and the gun's aim will disagree.
bool RolePlayer::IsCrossHairAimState() const {
    return In(currentState, {S::AttackIdle1, S::AttackIdle2, S::AttackIdle4, S::Attack1, S::Attack2, S::Attack4});
}

void RolePlayer::AddHp(int amount) {
    battle::HpDamage* hp = HpDamage();
    // A dead player is not healed: its hit points stay at 0 until the next birth.
    if (hp == nullptr || hp->IsDead()) return;
    ShowExfFirstAid(GetTransform()->GetPosition());
    hp->hp += amount;
    // Caps the sum: with a total of 100, 80 hit points and a heal of 50 give 130, which is cut to
    // 100.
    if (hp->hp > hp->hpTotal) hp->hp = hp->hpTotal;
    OnHpChanged.Raise(false);
}

engine::Vec3 RolePlayer::GetRandomDamagePoint() {
    if (damagePoints.empty()) {
        engine::Log::Info("缺少玩家伤害点设定!");
        return GetTransform()->GetPosition();
    }
    // The index stays inside the list only with an exclusive upper bound: three points must give
    // 0, 1 or 2.
    const int i = engine::Engine::Current()->GetRandom().RangeInt(0, static_cast<int>(damagePoints.size()));
    const engine::Transform* point = damagePoints[static_cast<std::size_t>(i)].Get();
    return point != nullptr ? point->GetPosition() : GetTransform()->GetPosition();
}

// Hits on a dead or invincible player are ignored completely, so FinalDamage is not written and
// KillRole is called at most once in a life.
void RolePlayer::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    battle::HpDamage* hp = HpDamage();
    if (hit == nullptr || hp == nullptr || hp->IsDead() || hp->IsInvincible()) return;
    float raw = static_cast<float>(hit->Damage);
    if (const WeaponArmPlayer* weapon = hit->WeaponArmPlayer.Get(); weapon != nullptr && weapon->WeaponData() != nullptr) {
        const archive::PlayerArchive* pa = Archive();
        const int defence = pa != nullptr && pa->RoleData() != nullptr ? pa->RoleData()->TotalData().Def : 0;
        // Piercing is subtracted from defence, and the result scales the damage by 100 / (x +
        // 100). With defence 50, no piercing and a damage of 30 this is 100 / 150 * 30 = 20, give
        // or take 5.
        const int x = defence - weapon->WeaponData()->EquipP11Pierce();
        // Keeps the divisor from reaching zero or turning negative. At x = -99 the formula already
        // multiplies by 100, so this branch continues with the same factor, without the random
        // part.
        if (x < -99)
            raw = static_cast<float>(hit->Damage) * 100.0f;
        else
            raw = 100.0f / static_cast<float>(x + 100) * static_cast<float>(hit->Damage) +
                  engine::Engine::Current()->GetRandom().RangeFloat(-5.0f, 5.0f);
        raw = std::floor(raw);
    }
    // A hit costs at least one point. Defence 300 against a damage of 10 gives 2.5, and the random
    // part can push that below zero, which would otherwise heal the player.
    const int damage = std::max(static_cast<int>(raw), 1);
    hit->FinalDamage = damage;
    hp->hp -= damage;
    if (hp->hp <= 0) {
        hp->hp = 0;
        // Only marks the death and reports it to the battle; the Death state and its clip follow
        // from CheckDeath on a later fixed step.
        hp->SetIsDead(true);
        RoleNavData data;
        data.Role = this;
        data.WeaponArmPlayerData = hit;
        if (auto* ui = battle_ui::BattleUIController::CurBattleUIController()) ui->KillRole(data);
    }
    OnHpChanged.Raise(true);
}

// Strips the battle parts and leaves the model with its animator. The agent is reached through the
// navigation component, so it is fetched before that one is destroyed, and this component goes
// last because its handles lead to the others.
void RolePlayer::ShowMode() {
    engine::World* world = GetGameObject()->GetWorld();
    if (engine::Animator* animator = playerAnimator.Get())
        if (auto* sound = animator->GetGameObject()->GetComponent<engine::AudioEventSound>()) world->Destroy(sound);
    if (engine::GameObject* shadow = GetGameObject()->FindChild("Shadow")) world->Destroy(shadow);
    if (WeaponControlPlayer* weapons = weaponControl.Get()) world->Destroy(weapons);
    if (engine::MovementCapsule* capsule = characterController.Get()) world->Destroy(capsule);
    if (engine::AimIK* solver = aimIK.Get()) world->Destroy(solver);
    if (battle::RoleNavBase* nav = RoleNavBase()) {
        if (engine::NavAgent* agent = nav->NavAgent()) world->Destroy(agent);
        world->Destroy(nav);
    }
    if (battle::HpDamage* hp = HpDamage()) world->Destroy(hp);
    if (engine::GameObject* target = aimTarget.Get()) world->Destroy(target);
    world->Destroy(this);
}

void RolePlayer::UpdateFaceDirection() {
    const battle::RoleNavBase* nav = RoleNavBase();
    const NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    if (path == nullptr) return;
    const NavPointBase* point = nav->CurrentNavPoint();
    // A point's own pose counts only when it is enabled there; otherwise the path's pose serves as
    // the default for its points.
    const NavPose& pose = point != nullptr && point->enableNavPose ? point->navPose : path->navPose;
    SetFaceDirection(pose.rolePoseSide);
}

}  // namespace battle
