/*
 * Compares the registered fields of cloned components with those of their originals and logs an
 * error for each mismatch. Run drops inactive originals, then hands the pairs to Differences,
 * whose texts it logs. The process-wide atomic switch is read by neither of them, so the caller
 * has to ask Enabled first.
 */
#include "engine/CloneCheck.h"

#include <atomic>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

#ifdef LONGSHOT_CLONE_CHECK
std::atomic<bool> g_enabled{true};
#else
std::atomic<bool> g_enabled{false};
#endif

// Builds the path from the leaf upwards and includes the root's own name: 'Barrel' under root
// 'Gun' gives "Gun/Barrel", and the root alone gives "Gun".
std::string PathBelow(const GameObject& root, const GameObject* object) {
    std::string path = object->GetName();
    for (const GameObject* o = object; o != &root && o->GetParent(); o = o->GetParent())
        path = o->GetParent()->GetName() + "/" + path;
    return path;
}

}  // namespace

bool CloneCheck::Enabled() { return g_enabled.load(); }

void CloneCheck::SetEnabled(bool enabled) { g_enabled.store(enabled); }

std::vector<std::string> CloneCheck::Differences(const ClonePairs& pairs, const CloneMap& map,
                                                 const GameObject& cloneRoot) {
    std::vector<std::string> out;
    for (const auto& pair : pairs) {
        const Component* original = pair.first;
        const Component* clone = pair.second;
        const TypeInfo& type = original->GetType();
        type.ForEachField([&](const FieldInfo& f) {
            // A field without an equal function is skipped, so it is never reported.
            if (f.equal && !f.equal(original, clone, map))
                out.push_back(type.shortName + "." + f.name + " at '" + PathBelow(cloneRoot, clone->GetGameObject()) + "'");
        });
    }
    return out;
}

void CloneCheck::Run(const GameObject& original, const GameObject& clone, const ClonePairs& pairs,
                     const CloneMap& map) {
    if (!original.ActiveInHierarchy()) return;
    for (const std::string& difference : Differences(pairs, map, clone))
        Log::Error("Clone of '" + original.GetName() + "' differs from its original in " + difference +
                   ": does a hook read a member that is not registered?");
}

}  // namespace engine
