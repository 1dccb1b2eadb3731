/*
 * Registers the mesh kinds and the component's fields by name, and derives its local box.
 */
#include "engine/Renderer.h"

#include "engine/EnumRegistry.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_ENUM(MeshKind, Box, Sphere, Capsule, Cylinder, Cone, Wedge, Plane);

LS_REGISTER_COMPONENT(Renderer, "engine.Renderer") {
    t.Field("mesh", &Renderer::mesh);
    t.Field("size", &Renderer::size);
    t.Field("center", &Renderer::center);
    t.Field("material", &Renderer::material);
}

LocalBox Renderer::LocalBounds() const {
    // A plane is flat, so size (4, 2, 3) gives a box of (4, 0, 3).
    if (mesh == MeshKind::Plane) return {center, Vec3(size.x, 0.0f, size.z)};
    return {center, size};
}

}  // namespace engine
