#pragma once
// Where an object stands in the world's search order (World::FindAll's): the loaded scenes in
// load order with the persistent one last, then depth first, parents before their children.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class World;

/// The object's place as indices from the top (its scene, its root, each child index down to
/// it); two places compare with `<` as the objects stand in search order.
std::vector<std::size_t> TreePlace(const World& world, const GameObject* o);

/// Counts the changes that can move objects in search order (a reparenting, a sibling move, an
/// object added or removed, a scene loaded or unloaded); unchanged, every place stands.
std::uint64_t TreeChanges();
/// Called by the world and the objects whenever such a change is made.
void NoteTreeChange();

/// Counts the changes to the components objects hold (one added, one marked for destruction or
/// deleted); unchanged, every object's first component of a type is the one it was.
std::uint64_t ComponentChanges();
/// Called by the world and the objects whenever such a change is made.
void NoteComponentChange();

/// True when `a` comes before `b` in search order.
bool TreeBefore(const World& world, const GameObject* a, const GameObject* b);

}  // namespace engine
