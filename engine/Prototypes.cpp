/*
 * Keeps at most one cached instance per template asset, keyed by the asset's address, in a service
 * of the current engine. The static Get overloads resolve a name or a reference to a template and
 * end in the same cache lookup, which instantiates under an inactive holder on a miss. Forget is
 * the opposite path: it drops the entry when the engine's own resources let go of the template.
 */
#include "engine/Prototypes.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TemplateRef.h"
#include "engine/World.h"

namespace engine {
namespace {

// The per-engine cache behind the static facade.
class PrototypeCache {
public:
    GameObject* Get(World& world, const Template& asset) {
        if (const auto it = made_.find(&asset); it != made_.end() && it->second.Usable()) return it->second.Get();
        // Reached on a first request and also when the cached handle is no longer usable; the
        // assignment below then overwrites that stale entry.
        GameObject* made = Instantiate(asset, Holder(world));
        if (!made) return nullptr;
        made_[&asset] = Handle<GameObject>(made);
        return made;
    }

    void Forget(const Template& asset) {
        const auto it = made_.find(&asset);
        if (it == made_.end()) return;
        // Destroyed at the end of the frame, so a pointer handed out this frame stays readable.
        if (GameObject* prototype = it->second.Get(); prototype && !prototype->IsPendingDestroy())
            prototype->GetWorld()->Destroy(prototype);
        // Erased at once although the object lasts until the end of the frame, so a Get in the
        // same frame builds a new prototype.
        made_.erase(it);
    }

private:
    GameObject* Holder(World& world) {
        if (holder_.Usable()) return holder_.Get();
        std::unique_ptr<GameObject> holder = world.CreateDetached("Prototypes");
        // Deactivated while still detached, so the holder enters the world already inactive.
        holder->SetActive(false);
        GameObject* attached = world.Attach(std::move(holder), nullptr, world.PersistentScene());
        holder_ = Handle<GameObject>(attached);
        return attached;
    }

    Handle<GameObject> holder_;
    std::unordered_map<const Template*, Handle<GameObject>> made_;
};

PrototypeCache& CacheOf(Engine& engine) {
    if (PrototypeCache* cache = engine.GetService<PrototypeCache>()) return *cache;
    return engine.AddService(std::make_shared<PrototypeCache>());
}

}  // namespace

GameObject* Prototypes::Get(const Template& asset) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Prototypes: no running engine for the template '" + asset.Name() + "'.");
        return nullptr;
    }
    return CacheOf(*engine).Get(engine->GetWorld(), asset);
}

GameObject* Prototypes::Get(std::string_view name) {
    Engine* engine = Engine::Current();
    const Template* asset = engine ? engine->GetResources().Load<Template>(name) : nullptr;
    if (!asset) {
        Log::Error("Prototypes: no template '" + std::string(name) + "'.");
        return nullptr;
    }
    return Get(*asset);
}

GameObject* Prototypes::Get(const TemplateRef& ref) {
    if (!ref.IsSet()) {
        Log::Error(ref.name.empty() ? std::string("Prototypes: the template field names no template.")
                                    : "Prototypes: no template '" + ref.name + "'.");
        return nullptr;
    }
    return Get(*ref.asset);
}

// Uses GetService rather than CacheOf, so forgetting never creates a cache just to find it empty.
void Prototypes::Forget(const Resources& owner, const Template& asset) {
    Engine* engine = Engine::Current();
    if (!engine || &engine->GetResources() != &owner) return;
    if (PrototypeCache* cache = engine->GetService<PrototypeCache>()) cache->Forget(asset);
}

}  // namespace engine
