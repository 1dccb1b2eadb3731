#pragma once
// The battle scene's reuse pools of short-lived objects, one pool per template and kind, and
// the roots that hold pooled and temporary objects.
//
// Rules:
// - Pools are keyed by the template's name (a template asset's is its root's, through its
//   prototype), so two templates of one name share a pool; pools
//   of different kinds are distinct but every pool of a kind shares the kind's root.
// - Roots are made on first request (remade if something destroyed them) at the origin with
//   no rotation and unit scale: pool roots under "ReusePools", temporary roots at the top of
//   the scene. Nothing is made in advance and pools have no size limit.

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/ObjectPool.h"

namespace engine {
class GameObject;
}  // namespace engine


namespace battle {

/// Hands out the battle's reuse pools and the roots of pooled and temporary objects.
class BattlePoolManager : public engine::Behaviour {
    LS_COMPONENT(BattlePoolManager, engine::Behaviour)
public:
    /// Name of the object that holds every pool root.
    static constexpr const char* kPoolsRootName = "ReusePools";
    /// Temporary root of the battle-path enemies (hidden when a battle is won or lost).
    static constexpr const char* kPathBattleEnemys = "PathBattleEnemys";
    /// Temporary root of the mercenaries.
    static constexpr const char* kPathBattleMercs = "PathBattleMercs";
    /// Temporary root of the patrol-path roles.
    static constexpr const char* kPathPatrolRoles = "PathPatrolRoles";
    /// Temporary root of the bodies left by killed roles.
    static constexpr const char* kNavPathDeathBodys = "NavPathDeathBodys";

    BattlePoolManager();
    ~BattlePoolManager() override;

    /// The manager of the current scene, searched for on first use and kept while it lives;
    /// null when the scene has none.
    static BattlePoolManager* Instance();
    /// The same as Instance().
    static BattlePoolManager* GetInstance() { return Instance(); }

    /// Icons that fly from a kill to the currency counters ("KillDropPool").
    core::ObjectPool& GetKillDropPool(const core::ObjectPool::Original& original);
    /// Visible bullets, rockets and grenades ("BulletPool").
    core::ObjectPool& GetBulletPool(const core::ObjectPool::Original& original);
    /// Floating damage texts ("HpTextPool").
    core::ObjectPool& GetHpTextPool(const core::ObjectPool::Original& original);
    /// Hit effects on bodies and surfaces ("HitPool").
    core::ObjectPool& GetHitPool(const core::ObjectPool::Original& original);
    /// Ejected cartridge cases ("ShellPool").
    core::ObjectPool& GetShellPool(const core::ObjectPool::Original& original);
    /// Muzzle flashes ("MuzzlePool").
    core::ObjectPool& GetMuzzlePool(const core::ObjectPool::Original& original);
    /// Explosions ("ExplodePool").
    core::ObjectPool& GetExplodePool(const core::ObjectPool::Original& original);

    /// The root named like `pool`, under GetPoolsRoot().
    engine::GameObject* GetPoolRoot(const core::ObjectPool& pool);
    /// "ReusePools", at the top of the scene.
    engine::GameObject* GetPoolsRoot();
    /// A temporary root of that name, at the top of the scene.
    engine::GameObject* GetTempGoRoot(const std::string& name);

private:
    using PoolMap = std::map<std::string, std::unique_ptr<core::ObjectPool>>;
    static core::ObjectPool& PoolOf(PoolMap& pools, const core::ObjectPool::Original& original, const char* poolName);

    static engine::Handle<BattlePoolManager> instance;

    PoolMap hpTextPools;
    PoolMap killDropPools;
    PoolMap BulletPools;
    PoolMap hitPools;
    PoolMap shellPools;
    PoolMap muzzlePools;
    PoolMap explodePools;
    engine::Handle<engine::GameObject> poolsRoot;
    std::map<std::string, engine::Handle<engine::GameObject>> poolRoots;
    std::map<std::string, engine::Handle<engine::GameObject>> tempRoots;
};

}  // namespace battle
