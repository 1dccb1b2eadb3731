#pragma once
// The flying reward icons: each icon of the effect takes the item's sprite and flies from where
// it was authored to the target, one after the other.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Sprite;
}  // namespace engine::ui

namespace battle_ui {

/// Flies its icons to a target.
class ResourcesMove : public engine::Behaviour {
    LS_COMPONENT(ResourcesMove, engine::Behaviour)
public:
    /// Seconds the effect lasts; read by the caller to return the effect to its pool.
    float Duration = 1.0f;
    /// The icons (set on the object).
    std::vector<engine::Handle<engine::ui::Sprite>> allRes;
    /// The icons' world positions, taken at the first move.
    std::vector<engine::Vec3> startPositions;

    /// Gives each icon `spriteName` and flies it from its start position to `target`.
    void StartMove(const std::string& spriteName, const engine::Vec3& target);
};

}  // namespace battle_ui
