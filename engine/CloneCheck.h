#pragma once
// The clone check: a debug aid that compares each clone with its original, for the fault of a
// member left unregistered, which a clone silently gets at its default.
//
// Rules:
// - When on, Instantiate of an object compares, once the clone is attached, every registered
//   field of each cloned component with the original's, and logs one error per field that
//   differs, naming the type, the field and the object.
// - A reference to an object of the original's tree counts as equal when the clone's names
//   that object's clone; any other reference must name the same object.
// - Only an original active in the hierarchy is compared: its hooks ran, as the clone's just
//   did, so a difference is state the clone lacks (typically a hook that reads a member which
//   is not registered). An inactive original gives an inactive or unawoken copy of itself.
// - Off by default; on in builds with LONGSHOT_CLONE_CHECK (the ci preset) and in the tests.

#include <string>
#include <utility>
#include <vector>

#include "engine/TypeRegistry.h"

namespace engine {

class Component;
class GameObject;

/// Original and clone of each component copied by one Instantiate.
using ClonePairs = std::vector<std::pair<const Component*, Component*>>;

/// Compares clones with their originals.
class CloneCheck {
public:
    /// True when Instantiate runs the check.
    static bool Enabled();
    /// Turns the check on or off for the process.
    static void SetEnabled(bool enabled);

    /// "Type.field at 'Root/Child'" for every registered field that differs between the
    /// components of each pair; paths are those of the clone below `cloneRoot`.
    static std::vector<std::string> Differences(const ClonePairs& pairs, const CloneMap& map,
                                                const GameObject& cloneRoot);
    /// The check Instantiate runs after attaching a clone (see the rules above).
    static void Run(const GameObject& original, const GameObject& clone, const ClonePairs& pairs,
                    const CloneMap& map);
};

}  // namespace engine
