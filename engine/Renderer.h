#pragma once
// Draws an object with its own material, kept as state only: nothing draws.

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

/// Draws an object with its own material (state only).
class Renderer : public Component {
    LS_COMPONENT(Renderer, Component)
public:
    /// This renderer's own material; changing it changes no other renderer.
    Material material;

    /// The own material.
    Material& GetMaterial() { return material; }
    /// The own material.
    const Material& GetMaterial() const { return material; }
};

}  // namespace engine
