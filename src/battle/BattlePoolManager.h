#pragma once
// The battle scene's keeper of the roots under which pooled objects live.
//
// Only the part the object pools rely on is here: the scene's instance and one root per pool
// name under "ReusePools". Roots are made on first request and remade if something destroyed
// them.

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace core {
class ObjectPool;
}  // namespace core

namespace battle {

/// Hands out the root objects of the battle's reuse pools.
class BattlePoolManager : public engine::Behaviour {
    LS_COMPONENT(BattlePoolManager, engine::Behaviour)
public:
    /// Name of the object that holds every pool root.
    static constexpr const char* kPoolsRootName = "ReusePools";

    /// The manager of the current scene, searched for on first use and kept while it lives;
    /// null when the scene has none.
    static BattlePoolManager* Instance();
    /// The same as Instance().
    static BattlePoolManager* GetInstance() { return Instance(); }

    /// The root named like `pool`, made on first request at the origin under GetPoolsRoot().
    engine::GameObject* GetPoolRoot(const core::ObjectPool& pool);
    /// "ReusePools", made on first request at the origin at the top of the scene.
    engine::GameObject* GetPoolsRoot();

private:
    static engine::Handle<BattlePoolManager> instance;

    engine::Handle<engine::GameObject> poolsRoot;
    std::map<std::string, engine::Handle<engine::GameObject>> poolRoots;
};

}  // namespace battle
