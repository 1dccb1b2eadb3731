/*
 * Creates pools and scene roots the first time they are asked for and hands back the same ones
 * afterwards. The getters for each kind differ only in the map and the name they pass to PoolOf;
 * that name later leads GetPoolRoot to the kind's root. Roots are kept as handles and checked at
 * each request, so a destroyed one is replaced.
 */
#include "src/battle/BattlePoolManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/core/ObjectPool.h"

namespace battle {

LS_REGISTER_COMPONENT(BattlePoolManager, "battle.BattlePoolManager") {}

// A handle, so a manager gone with its scene (or its engine) is searched for again.
engine::Handle<BattlePoolManager> BattlePoolManager::instance;

namespace {

engine::GameObject* MakeRoot(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    engine::Transform* t = root->GetTransform();
    // Position and rotation are set after the parent is given, through the setters that are not
    // local; only the scale is relative to the parent.
    t->SetPosition(engine::Vec3::Zero());
    t->SetRotation(engine::Quat::Identity());
    t->SetLocalScale(engine::Vec3::One());
    return root;
}

}  // namespace

BattlePoolManager::BattlePoolManager() = default;
BattlePoolManager::~BattlePoolManager() = default;

BattlePoolManager* BattlePoolManager::Instance() {
    // The search needs a running engine, so without one the result is null. A scene with no
    // manager is searched again at each call.
    if (!instance.Usable() && engine::Engine::Current() != nullptr)
        instance = engine::World::Current().FindFirst<BattlePoolManager>();
    return instance.Get();
}

core::ObjectPool& BattlePoolManager::PoolOf(PoolMap& pools, const core::ObjectPool::Original& original,
                                            const char* poolName) {
    const engine::GameObject* object = original.Get();
    // Indexing the map adds an empty entry for a new name, which the null check below then fills.
    // The pool lives on the heap behind its pointer, so the returned reference stays valid while
    // other pools are added.
    std::unique_ptr<core::ObjectPool>& pool = pools[object != nullptr ? object->GetName() : std::string()];
    if (pool == nullptr) {
        pool = std::make_unique<core::ObjectPool>();
        pool->Name = poolName;
    }
    return *pool;
}

core::ObjectPool& BattlePoolManager::GetKillDropPool(const core::ObjectPool::Original& original) {
    return PoolOf(killDropPools, original, "KillDropPool");
}
core::ObjectPool& BattlePoolManager::GetBulletPool(const core::ObjectPool::Original& original) {
    return PoolOf(BulletPools, original, "BulletPool");
}
core::ObjectPool& BattlePoolManager::GetHpTextPool(const core::ObjectPool::Original& original) {
    return PoolOf(hpTextPools, original, "HpTextPool");
}
core::ObjectPool& BattlePoolManager::GetHitPool(const core::ObjectPool::Original& original) {
    return PoolOf(hitPools, original, "HitPool");
}
core::ObjectPool& BattlePoolManager::GetShellPool(const core::ObjectPool::Original& original) {
    return PoolOf(shellPools, original, "ShellPool");
}
core::ObjectPool& BattlePoolManager::GetMuzzlePool(const core::ObjectPool::Original& original) {
    return PoolOf(muzzlePools, original, "MuzzlePool");
}
core::ObjectPool& BattlePoolManager::GetExplodePool(const core::ObjectPool::Original& original) {
    return PoolOf(explodePools, original, "ExplodePool");
}

engine::GameObject* BattlePoolManager::GetPoolsRoot() {
    if (!poolsRoot.Usable()) poolsRoot = MakeRoot(kPoolsRootName, nullptr);
    return poolsRoot.Get();
}

engine::GameObject* BattlePoolManager::GetPoolRoot(const core::ObjectPool& pool) {
    engine::Handle<engine::GameObject>& root = poolRoots[pool.Name];
    // A name seen for the first time gets an empty handle, so first use and a destroyed root take
    // the same branch.
    if (!root.Usable()) root = MakeRoot(pool.Name, GetPoolsRoot());
    return root.Get();
}

engine::GameObject* BattlePoolManager::GetTempGoRoot(const std::string& name) {
    engine::Handle<engine::GameObject>& root = tempRoots[name];
    if (!root.Usable()) root = MakeRoot(name, nullptr);
    return root.Get();
}

}  // namespace battle
