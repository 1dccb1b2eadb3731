#pragma once
// The role of every enemy. It walks its nav path, stops at points to attack the player through
// its attack loop and weapon control, reacts to staggering hits, raises its entry close-up,
// shows the HUD items that follow it and dies through its damage rule. During the frame's
// updates it only requests a state; after all updates its transition table accepts or drops the
// request and the state's animator trigger fires once.
//
// Rules:
// - While any enemy's close-up runs, no enemy decides; the one in its entry pose ends the
//   close-up once the "EnterPose" clip has played.
// - The close-up and a VIP's end of path act only while the battle runs.
// - A dead enemy requests Death until it is hidden (deathHideTime); its next birth sets Identity.

#include <memory>

#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/RoleAttack.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleStateMachine.h"
#include "src/data/RoleType.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine
namespace data {
class EnemySkinData;
}  // namespace data
namespace battle_ui {
class FollowItemConvergeFire;
class FollowItemInUI;
class FollowItemTitle;
}  // namespace battle_ui

namespace battle {

class EventRoleActions;
class WeaponControlEnemy;
class WeaponSnipeLine;

/// An enemy in battle.
class RoleEnemy : public RoleBase {
    LS_COMPONENT(RoleEnemy, RoleBase)
public:
    enum class EnemyState { Identity = 0, Death = 1, Run = 2, Idle = 3, AttackIdle = 4, Attack = 5, Attacked = 6, EnterPose = 7 };
    using BirthDoneDelegate = engine::Event<>;

    static constexpr int hashDeath0 = engine::AnimHash("Death0");
    static constexpr int hashDeath1 = engine::AnimHash("Death1");
    static constexpr int hashRun = engine::AnimHash("Run");
    static constexpr int hashIdle = engine::AnimHash("Idle");
    static constexpr int hashAttackIdle = HashAnimUnset;
    static constexpr int hashAttack = engine::AnimHash("Attack");
    static constexpr int hashAttacked = engine::AnimHash("Attacked");
    static constexpr int hashEnterPose = engine::AnimHash("EnterPose");

    /// The attack rhythm (its settings may be given on the enemy object).
    RoleAttack roleAttack;
    /// Death clip chosen at the kill; -1 until then.
    int deathType = -1;
    /// A hit reaction runs.
    bool isAttacked = false;
    /// The HP bar's anchors (children "HpBarPointStand" and "HpBarPointCrouch").
    engine::Handle<engine::Transform> hpBarPointStand;
    engine::Handle<engine::Transform> hpBarPointCrouch;
    /// The HUD items that follow the enemy; empty while the battle HUD has none.
    engine::Handle<engine::GameObject> hpBar;
    engine::Handle<engine::GameObject> typeIcon;
    engine::Handle<engine::GameObject> convergeFireTip;
    /// Their followers and the bar's title.
    engine::Handle<battle_ui::FollowItemInUI> hpBarFollow;
    engine::Handle<battle_ui::FollowItemTitle> hpBarTitle;
    engine::Handle<battle_ui::FollowItemInUI> typeIconFollow;
    engine::Handle<battle_ui::FollowItemConvergeFire> convergeFireFollow;
    /// Seconds the HP bar stays after the crosshair leaves the enemy.
    float alarmMarkerTime = 3.0f;
    float alarmMarkerElapsed = 0.0f;
    /// Seconds since the last footstep while running.
    float footstepElapsed = 0.0f;
    /// The head object (set on the enemy object).
    engine::Handle<engine::GameObject> roleHead;
    float headRatePlayer = 5.0f;
    float headRateMerc = 3.5f;
    float criticalRatePlayer = 2.0f;
    float criticalRateMerc = 1.5f;
    /// Body box of the standing and the crouching pose (set on the enemy object).
    engine::Vec3 standCenter;
    engine::Vec3 standSize;
    engine::Vec3 crouchCenter;
    engine::Vec3 crouchSize;
    /// Raised at the end of every birth.
    BirthDoneDelegate OnBirthDone;

    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;
    /// The typed skin record, or null.
    const std::shared_ptr<data::EnemySkinData>& SkinData() const { return skinData; }

    EnemyState CurrentState() const { return machine.currentState; }
    EnemyState PendingState() const { return machine.pendingState; }
    EnemyState ResumeState() const { return machine.resumeState; }
    /// Requests a state for this frame's late step.
    void RequestState(EnemyState state) { machine.RequestState(state); }
    /// The transition table.
    static bool AllowsTransition(EnemyState current, EnemyState requested);

    WeaponControlEnemy* WeaponControl() const;
    engine::BoxCollider* BodyCollider() const;
    /// The action lock among the children, or null.
    EventRoleActions* RoleActions() const;
    /// The laser line of the enemy's weapon, or null.
    WeaponSnipeLine* SnipeLine() const;
    /// Where converging shots aim.
    engine::GameObject* ConvergeFirePoint() const;

    /// The crosshair is on the enemy: the HP bar shows in place of the type icon for a while.
    bool HpBarShown() const { return hpBarShown_; }
    void SetHpBarShown(bool shown);

    void PreLoadObj() override;
    void Birth() override;
    void PlayEnterCamera() override;
    engine::Vec3 GetRandomDamagePoint() override;
    /// The damage rule.
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit);
    /// Reports the kill of `hit`.
    void Kill(const std::shared_ptr<WeaponArmPlayerData>& hit);
    /// Moves (making it on first use) the converge-fire point to `point` under `parent`.
    void UpdateConvergeFire(const engine::Vec3& point, engine::GameObject* parent);
    /// Starts the converge-fire mark, when there is one.
    void ConvergeFire();
    /// Shows the icon of a role type under the type icon.
    void ShowTypeIcon(data::RoleType type);

    /// The animator triggers of the states.
    void ActionRun();
    void ActionIdle();
    void ActionAttack();
    void ActionAttacked();
    void ActionAttackIdle();
    void ActionEnterPose();
    void ActionDeath();

    /// Pose values of the current point (or the path).
    float GetWalkRunValue() const;
    float GetIdlePose() const;
    float GetAttackPose() const;
    float GetAttackedPose() const { return GetAttackPose(); }
    float GetAimUpDown() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnKillCleanUp() override;

private:
    void UpdateCollider();
    void UpdateHudFollow(float deltaTime);
    void FacePlayer(float deltaTime);
    void UpdateEnemyState(float deltaTime);
    void UpdateFootsteps(EnemyState state, float deltaTime);
    bool OnArriveTerminal();
    void UpdateAttackStep();
    void ResumeMove();
    void RestartPatrol();
    void AnimationStep();
    void UpdateSnipeLine();
    void SetupHud();
    void PostMercShot(const WeaponArmPlayerData& hit, int damage);
    bool IsCrouching() const;
    bool IsPlaying(int hash) const { return machine.IsPlayingClip(Anim(), hash); }
    const NavPose* CurrentPose() const;

    std::shared_ptr<data::EnemySkinData> skinData;
    RoleStateMachine<EnemyState> machine;
    bool hpBarShown_ = false;
    engine::Handle<WeaponControlEnemy> weaponControl;
    engine::Handle<engine::BoxCollider> bodyCollider;
    engine::Handle<EventRoleActions> roleActions_;
    engine::Handle<WeaponSnipeLine> snipeLine_;
    engine::Handle<engine::GameObject> convergeFirePoint_;
};

}  // namespace battle

LS_ENUM(battle::RoleEnemy::EnemyState, Identity, Death, Run, Idle, AttackIdle, Attack, Attacked, EnterPose);
