#pragma once
// The primitive meshes a Renderer shows, built on the CPU without a graphics context, so bounds
// and triangle counts are known headless (line-of-fire checks, tests) and the window uploads
// each mesh once.
//
// Rules:
// - A mesh fills the unit box around the origin, edges 1 (a plane lies flat in y = 0); the
//   renderer scales it by its `size` and moves it to its `center`.
// - Cylinder, capsule and cone stand along y. A capsule's ends stay round: its mesh depends on
//   the ratio of its height to its width, rounded to a tenth (`CapsuleRatio`).
// - Low poly on purpose: the software renderer pays per triangle. A box has 12 triangles, a
//   wedge 8, a plane 2; the round meshes have 8 segments around.

#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

/// One corner of a triangle.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

/// Triangles as a flat list, three vertices each.
struct MeshData {
    std::vector<MeshVertex> vertices;

    /// The number of triangles.
    int Triangles() const { return static_cast<int>(vertices.size() / 3); }
    /// The smallest box around every vertex (zero size when empty).
    LocalBox Bounds() const;
};

/// Segments around the round meshes.
constexpr int kRoundSegments = 8;

/// The capsule ratio (height over width, at least 1) in tenths, as meshes are cached by it.
int CapsuleRatio(Vec3 size);
/// The unit mesh of a kind; `capsuleRatio` (tenths) only shapes a capsule.
MeshData BuildMesh(MeshKind kind, int capsuleRatio = 20);
/// The number of triangles a renderer's mesh has.
int MeshTriangles(MeshKind kind);

/// An axis-aligned box in world space.
struct WorldBox {
    Vec3 min;
    Vec3 max;
    /// True when the segment from `a` to `b` passes through the box.
    bool Intersects(Vec3 a, Vec3 b) const;
};

/// The world box around a renderer's mesh, from its object's transform.
WorldBox WorldBounds(const Renderer& renderer);
/// The world box around the local box `box` placed by `localToWorld`.
WorldBox WorldBounds(const LocalBox& box, const Matrix4x4& localToWorld);

}  // namespace engine
