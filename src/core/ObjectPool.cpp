/*
 * Hands out clones of a template and takes them back for reuse. A spawn first asks TakeFree for a
 * released object and clones the template only when that gives none. Objects in use sit in
 * goList2_ and free ones in goList3_; spawning and releasing move a handle between the two, while
 * goList1_ records each clone once. The lists hold handles, so an object destroyed elsewhere is
 * noticed when its handle is next resolved.
 */
#include "src/core/ObjectPool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prototypes.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoolManager.h"

namespace core {

namespace {

// Spawns call this before they read the template's transform, which a null template would break.
bool CheckTemplate(const std::string& poolName, const engine::GameObject* original) {
    if (original) return true;
    engine::Log::Error("ObjectPool " + poolName + ": no template to spawn from.");
    return false;
}

}  // namespace

ObjectPool::Original::Original(const engine::Template& asset) : object_(engine::Prototypes::Get(asset)) {}

ObjectPool::Original::Original(const engine::Template* asset)
    : object_(asset ? engine::Prototypes::Get(*asset) : nullptr) {}

ObjectPool::Original::Original(const engine::TemplateRef& ref) : object_(engine::Prototypes::Get(ref)) {}

// Takes from the front while Release appends at the back, so objects are reused in release order:
// release A, then B, and the next two spawns get A, then B. One call looks at one entry only. If
// that object is gone, the caller clones a new one even when other free objects remain.
engine::GameObject* ObjectPool::TakeFree() {
    if (goList3_.empty()) return nullptr;
    const engine::Handle<engine::GameObject> first = goList3_.front();
    // The handle leaves the free list before it is tested, so a dead entry is dropped and not met
    // again by the next spawn.
    goList3_.erase(goList3_.begin());
    // An object about to be destroyed at the end of the frame is as good as gone.
    if (!first.Usable()) {
        engine::Log::Warning("对象已经被销毁！");
        return nullptr;
    }
    return first.Get();
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject* parent, const Original& from,
                                      const engine::Vec3& position, const engine::Quat& rotation) {
    const engine::GameObject* original = from.Get();
    if (!CheckTemplate(Name, original)) return nullptr;
    // Read from the template and not from the reused object, so a scale changed by the previous
    // user does not carry over.
    const engine::Vec3 scale = original->GetTransform()->GetLocalScale();
    engine::GameObject* object = TakeFree();
    if (!object) {
        object = engine::Instantiate(*original, position, rotation, parent);
        if (!object) return nullptr;
        object->GetTransform()->SetLocalScale(scale);
        goList1_.emplace_back(object);
        goList2_.emplace_back(object);
        // A template kept inactive in a scene would otherwise give inactive clones.
        object->SetActive(true);
        return object;
    }
    // A reused object is already in goList1_ and only returns to the in-use list.
    goList2_.emplace_back(object);
    object->SetActive(true);
    engine::Transform* t = object->GetTransform();
    t->SetPositionAndRotation(position, rotation);
    t->SetLocalScale(scale);
    return object;
}

engine::GameObject* ObjectPool::Spawn(const Original& original, const engine::Vec3& position,
                                      const engine::Quat& rotation) {
    // Checked before the root is looked up, so a missing template logs one error and asks the
    // manager for nothing.
    if (!CheckTemplate(Name, original.Get())) return nullptr;
    engine::GameObject* root = nullptr;
    if (battle::BattlePoolManager* manager = battle::BattlePoolManager::Instance()) {
        root = manager->GetPoolRoot(*this);
    } else {
        engine::Log::Warning("ObjectPool " + Name + ": no BattlePoolManager in the scene; objects go to the scene root.");
    }
    return Spawn(root, original, position, rotation);
}

engine::GameObject* ObjectPool::Spawn(const Original& original) {
    return Spawn(original, engine::Vec3::Zero(), engine::Quat::Identity());
}

// Follows the same take-or-clone path as the world Spawn, but works in local space and moves a
// reused object under the given parent.
engine::GameObject* ObjectPool::SpawnUI(engine::GameObject* parent, const Original& from) {
    const engine::GameObject* original = from.Get();
    if (!CheckTemplate(Name, original)) return nullptr;
    const engine::Vec3 scale = original->GetTransform()->GetLocalScale();
    engine::GameObject* object = TakeFree();
    if (!object) {
        object = engine::Instantiate(*original, parent);
        if (!object) return nullptr;
        // Placed as the interface toolkit places a new child: at the parent's origin, on its layer.
        engine::Transform* t = object->GetTransform();
        t->SetLocalPosition(engine::Vec3::Zero());
        t->SetLocalRotation(engine::Quat::Identity());
        t->SetLocalScale(scale);
        if (parent) object->SetLayerRecursively(parent->GetLayer());
        goList1_.emplace_back(object);
        goList2_.emplace_back(object);
        object->SetActive(true);
        return object;
    }
    goList2_.emplace_back(object);
    object->SetActive(true);
    object->SetParent(parent);
    object->GetTransform()->SetLocalScale(scale);
    return object;
}

// Looks for the object among those in use first, then among the free ones. The order of the checks
// separates a normal return, a double release, which stops here, and a foreign object, which goes
// on to the free list.
void ObjectPool::Release(engine::GameObject* object) {
    if (!object) {
        engine::Log::Error("ObjectPool " + Name + ": cannot release a missing object.");
        return;
    }
    const engine::Handle<engine::GameObject> handle(object);
    if (const auto it = std::find(goList2_.begin(), goList2_.end(), handle); it != goList2_.end()) {
        goList2_.erase(it);
    } else if (std::find(goList3_.begin(), goList3_.end(), handle) != goList3_.end()) {
        engine::Log::Error("重复回收对象错误！" + Name + "/" + object->GetName());
        return;
    } else {
        engine::Log::Error("存活列表中未找到对象错误！" + Name + "/" + object->GetName());
    }
    // Appending keeps the free list oldest first, as TakeFree expects.
    goList3_.push_back(handle);
    object->SetActive(false);
}

void ObjectPool::ReleaseAll() {
    for (const engine::Handle<engine::GameObject>& handle : goList2_) {
        if (engine::GameObject* object = handle.Get()) object->SetActive(false);
        // The handle of a destroyed object moves over too; TakeFree discards it when its turn
        // comes.
        goList3_.push_back(handle);
    }
    // Cleared after the loop, because erasing inside it would invalidate the iteration.
    goList2_.clear();
}

}  // namespace core
