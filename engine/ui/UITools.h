#pragma once
// Helpers for building interface trees at run time.
//
// AddChild places the new object before its components wake, so Awake and OnEnable already see
// it under the parent at local position 0, no rotation, scale 1, with the whole subtree on the
// parent's layer. The template's own root scale is not applied: a caller that wants it sets it.
// A null parent puts the object at the root of the active scene, with the same placement and
// the template's layers.

#include <string>

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace engine::ui {

/// Run-time construction of interface objects.
class UITools {
public:
    /// A new instance of `t` under `parent` (see the rules above).
    static GameObject* AddChild(GameObject* parent, const Template& t);
    /// A new empty object under `parent`, placed and layered the same way.
    static GameObject* AddChild(GameObject* parent, std::string name);
};

}  // namespace engine::ui
