#pragma once
// A test assertion that a clone is a faithful copy of its original.
//
// It fails the running test once per difference: the tree's shape (names, children), active
// flags, tags, layers, the components on each object with their enabled flags, and every
// registered field, compared as the clone check does (engine/CloneCheck.h: a reference into
// the original's tree must name the matching object of the clone's). Placement is not
// compared, since spawners place their clones.

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::testing {

/// Fails the running test for every way `clone` differs from `original`.
void ExpectCloneEqual(const GameObject& original, const GameObject& clone);

}  // namespace engine::testing
