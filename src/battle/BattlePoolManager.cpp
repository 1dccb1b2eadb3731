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
    t->SetPosition(engine::Vec3::Zero());
    t->SetRotation(engine::Quat::Identity());
    t->SetLocalScale(engine::Vec3::One());
    return root;
}

}  // namespace

BattlePoolManager* BattlePoolManager::Instance() {
    if (!instance.Usable() && engine::Engine::Current() != nullptr)
        instance = engine::World::Current().FindFirst<BattlePoolManager>();
    return instance.Get();
}

engine::GameObject* BattlePoolManager::GetPoolsRoot() {
    if (!poolsRoot.Usable()) poolsRoot = MakeRoot(kPoolsRootName, nullptr);
    return poolsRoot.Get();
}

engine::GameObject* BattlePoolManager::GetPoolRoot(const core::ObjectPool& pool) {
    engine::Handle<engine::GameObject>& root = poolRoots[pool.Name];
    if (!root.Usable()) root = MakeRoot(pool.Name, GetPoolsRoot());
    return root.Get();
}

}  // namespace battle
