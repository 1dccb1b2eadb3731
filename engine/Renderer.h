#pragma once
// What an object looks like: a primitive mesh of its own size and a material. Drawing only:
// nothing here takes part in physics, so setting pieces never change what a shot hits.

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"

namespace engine {

/// The primitive meshes a renderer can show, each fitted to its box of `size`.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Wedge, Plane };

/// An axis-aligned box in an object's own space.
struct LocalBox {
    Vec3 center;
    Vec3 size;
};

/// Draws an object as a primitive mesh with its own material.
class Renderer : public Component {
    LS_COMPONENT(Renderer, Component)
public:
    /// The primitive shown.
    MeshKind mesh = MeshKind::Box;
    /// The mesh's extent along the object's own axes, before the object's scale.
    Vec3 size = Vec3::One();
    /// Where the mesh's centre sits in the object's own space.
    Vec3 center;
    /// This renderer's own material; changing it changes no other renderer.
    Material material;

    /// The own material.
    Material& GetMaterial() { return material; }
    /// The own material.
    const Material& GetMaterial() const { return material; }
    /// The box the mesh fills, in the object's own space (a plane is flat in y).
    LocalBox LocalBounds() const;
};

}  // namespace engine
