/*
 * Turns an object's position in the hierarchy into a list of indices that compares
 * lexicographically, and keeps two counters by which callers can tell whether earlier results
 * still hold.
 */
#include "engine/TreeOrder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

std::vector<std::size_t> TreePlace(const World& world, const GameObject* o) {
    std::vector<std::size_t> place;
    for (; o->GetParent(); o = o->GetParent()) place.push_back(static_cast<std::size_t>(o->GetSiblingIndex()));
    const Scene* scene = o->GetScene();
    place.push_back(scene ? static_cast<std::size_t>(o->GetSiblingIndex()) : 0);
    const std::vector<Scene*> scenes = world.LoadedScenes();
    // A scene not in the list gets the list's size as index, so it sorts after the loaded ones.
    place.push_back(static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

namespace {
std::uint64_t treeChanges = 0;
std::uint64_t componentChanges = 0;
}  // namespace

std::uint64_t TreeChanges() { return treeChanges; }
void NoteTreeChange() { ++treeChanges; }
std::uint64_t ComponentChanges() { return componentChanges; }
void NoteComponentChange() { ++componentChanges; }

bool TreeBefore(const World& world, const GameObject* a, const GameObject* b) {
    // A parent's place is a prefix of its child's and the shorter sorts first: {0, 2} comes before
    // {0, 2, 1}.
    return TreePlace(world, a) < TreePlace(world, b);
}

}  // namespace engine
