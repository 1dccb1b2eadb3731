#pragma once
// The role of a hostage: it walks its nav path, crouches at the points and looks around
// through the same attack loop the enemies use (without a weapon), flinches when shot and dies
// through its own damage rule, which mercenaries cannot trigger. At the end of a battle path it
// is born again at the start; on a patrol path it patrols until the alarm, then runs on.
//
// Rules:
// - While an enemy close-up runs, the hostage decides nothing and keeps its state.
// - A dead hostage requests Death until it is hidden; a deathHideTime of 0 hides it at once.

#include <memory>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/RoleAttack.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleStateMachine.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine
namespace data {
class EnemySkinData;
}  // namespace data

namespace battle {

/// A hostage in battle.
class RoleHostage : public RoleBase {
    LS_COMPONENT(RoleHostage, RoleBase)
public:
    enum class HostageState { Identity = 0, Death = 1, Run = 2, Idle = 3, LookIdle = 4, Look = 5, Attacked = 6 };

    static constexpr int hashDeath0 = engine::AnimHash("Death0");
    static constexpr int hashDeath1 = engine::AnimHash("Death1");
    static constexpr int hashRun = engine::AnimHash("Run");
    static constexpr int hashIdle = engine::AnimHash("Idle");
    static constexpr int hashLookIdle = HashAnimUnset;
    static constexpr int hashLook = engine::AnimHash("Attack");
    static constexpr int hashAttacked = engine::AnimHash("Attacked");

    /// The look rhythm (its settings may be given on the hostage object).
    RoleAttack roleAttack;
    /// Death clip chosen at the kill; -1 until then.
    int deathType = -1;
    /// A hit reaction runs.
    bool isAttacked = false;
    /// Body capsule of the standing and the crouching pose (set on the hostage object).
    engine::Vec3 standCenter;
    float standHeight = 0.0f;
    engine::Vec3 crouchCenter;
    float crouchHeight = 0.0f;

    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;

    HostageState CurrentState() const { return machine.currentState; }
    HostageState PendingState() const { return machine.pendingState; }
    HostageState ResumeState() const { return machine.resumeState; }
    void RequestState(HostageState state) { machine.RequestState(state); }
    /// The transition table.
    static bool AllowsTransition(HostageState current, HostageState requested);
    engine::CapsuleCollider* BodyCollider() const;

    void PreLoadObj() override;
    void Birth() override;
    /// The damage rule.
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit);
    /// Reports the kill of `hit`.
    void Kill(const std::shared_ptr<WeaponArmPlayerData>& hit);

    void ActionRun();
    void ActionIdle();
    void ActionLookIdle();
    void ActionLook();
    void ActionAttacked();
    void ActionDeath();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void UpdateCollider();
    void UpdateHostageState(float deltaTime);
    bool OnArriveTerminal();
    void UpdateLookStep();
    void ResumeMove();
    void RestartPatrol();
    void AnimationStep();
    bool IsPlaying(int hash) const { return machine.IsPlayingClip(Anim(), hash); }

    std::shared_ptr<data::EnemySkinData> skinData;
    RoleStateMachine<HostageState> machine;
    engine::Handle<engine::CapsuleCollider> bodyCollider;
};

}  // namespace battle

LS_ENUM(battle::RoleHostage::HostageState, Identity, Death, Run, Idle, LookIdle, Look, Attacked);
