#pragma once
// A mercenary fighting beside the player. It stands at its battle path, takes no damage, picks
// an enemy path as its target, turns toward its role and, once the alarm is raised, shoots it
// through the attack loop. In converge-fire mode every mercenary aims at the commanded target.
// The same object also serves as a display model in the character screens (ShowMode).

#include <memory>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/RoleAttack.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleStateMachine.h"

namespace archive {
class MercDataArchive;
}  // namespace archive
namespace data {
class MercSkinData;
}  // namespace data

namespace engine {
class Template;
}  // namespace engine

namespace battle {

class NavPathBase;
class WeaponControlMerc;

/// A mercenary in battle.
class RoleMerc : public RoleBase {
    LS_COMPONENT(RoleMerc, RoleBase)
public:
    enum class MercState { Identity = 0, Death = 1, Run = 2, Idle = 3, AttackIdle = 4, Attack = 5, Attacked = 6 };

    static constexpr int hashDeath0 = engine::AnimHash("Death0");
    static constexpr int hashDeath1 = engine::AnimHash("Death1");
    static constexpr int hashRun = engine::AnimHash("Run");
    static constexpr int hashIdle = engine::AnimHash("CrouchIdle");
    static constexpr int hashAttackIdle = engine::AnimHash("AttackIdle");
    static constexpr int hashAttack = engine::AnimHash("Attack");
    static constexpr int hashAttacked = engine::AnimHash("Attacked");

    /// The attack rhythm (its settings may be given on the mercenary object).
    RoleAttack roleAttack;

    /// The record is kept only when it is a mercenary skin.
    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;

    /// The mercenary's archive entry, set when it is deployed.
    const std::shared_ptr<archive::MercDataArchive>& DataArchive() const { return dataArchive_; }
    void SetDataArchive(std::shared_ptr<archive::MercDataArchive> value) { dataArchive_ = std::move(value); }

    /// Full hit points, its weapon shown, on the birth point of its path and heading for it.
    /// Without a point the mercenary is not born.
    void Birth() override;

    /// The weapon template loaded by its weapon control.
    const engine::Template* WeaponPrefab = nullptr;
    /// The path whose role it shoots; null for none (also when the path or its role is gone).
    NavPathBase* ShotTargetPath() const;
    /// Takes a path as its target and follows its role's death.
    void SetShotTargetPath(NavPathBase* path);
    /// It has a target to shoot at.
    bool HasShotTarget() const;
    /// Where its shot aims.
    engine::Vec3 ShotPoint() const;
    /// Drops the target; the next frame picks another.
    void ClearShotTarget();
    /// Turns the role object into a display model.
    void ShowMode();

    MercState CurrentState() const { return machine.currentState; }
    MercState PendingState() const { return machine.pendingState; }
    void RequestState(MercState state) { machine.RequestState(state); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ChooseShotTarget();
    void FaceShotTarget();
    void UpdateMercState();
    void AnimationStep();
    void OnShotTargetDeath() { ClearShotTarget(); }
    void OnConvergeFire() { ClearShotTarget(); }
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data);
    RoleBase* ShotTargetRole() const;
    bool IsPlaying(int hash) const { return machine.IsPlayingClip(Anim(), hash); }

    std::shared_ptr<data::MercSkinData> skinData;
    std::shared_ptr<archive::MercDataArchive> dataArchive_;
    RoleStateMachine<MercState> machine;
    engine::Handle<WeaponControlMerc> weaponControl;
    engine::Handle<NavPathBase> shotTargetPath_;
    engine::Handle<battle::HpDamage> targetHp_;
};

}  // namespace battle
