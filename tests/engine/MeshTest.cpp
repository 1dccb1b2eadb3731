// The primitive meshes a renderer shows, and their bounds, without a graphics context.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::MeshKind;
using engine::Vec3;

// Builds each primitive mesh and checks its triangle count, bounds and normals, then follows a
// renderer's box from local size to world space. The fixture makes an engine before each test,
// which the last one uses to create a game object with a transform and a renderer. The mesh tests
// call the building functions directly.
struct MeshCase {
    MeshKind kind;
    int triangles;
    Vec3 size;  // of the unit mesh's box
};

class MeshTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
};

TEST_F(MeshTest, EachKindFillsTheUnitBoxWithFewTriangles) {
    const MeshCase cases[] = {
        {MeshKind::Box, 12, {1, 1, 1}},     {MeshKind::Sphere, 80, {1, 1, 1}}, {MeshKind::Capsule, 64, {1, 1, 1}},
        {MeshKind::Cylinder, 32, {1, 1, 1}}, {MeshKind::Cone, 16, {1, 1, 1}},   {MeshKind::Wedge, 8, {1, 1, 1}},
        {MeshKind::Plane, 2, {1, 0, 1}},
    };
    for (const MeshCase& c : cases) {
        const engine::MeshData mesh = engine::BuildMesh(c.kind);
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(mesh.Triangles(), c.triangles);
        // MeshTriangles gives the count without being handed a mesh, so it must be kept in step
        // with BuildMesh whenever a shape changes.
        EXPECT_EQ(engine::MeshTriangles(c.kind), c.triangles);
        const engine::LocalBox box = mesh.Bounds();
        EXPECT_NEAR((box.center - Vec3::Zero()).Magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR((box.size - c.size).Magnitude(), 0.0f, 1e-5f);
        for (const engine::MeshVertex& v : mesh.vertices) EXPECT_GT(v.normal.Magnitude(), 0.5f);
    }
}

TEST_F(MeshTest, ACapsuleKeepsRoundEndsAtItsSize) {
    // 0.3 wide and 1.8 high: the ends are half spheres of radius 0.15 once scaled.
    const Vec3 size(0.3f, 1.8f, 0.3f);
    // The ratio is height over width in tenths: 1.8 / 0.3 = 6 gives 60. A size of (1, 0.5, 1)
    // would give 5 but is held at 10.
    EXPECT_EQ(engine::CapsuleRatio(size), 60);
    const engine::MeshData mesh = engine::BuildMesh(MeshKind::Capsule, engine::CapsuleRatio(size));
    float straightTop = -1;
    for (const engine::MeshVertex& v : mesh.vertices) {
        const Vec3 p = Vec3::Scale(v.position, size);
        // A level normal marks the straight side. Its highest vertex, after scaling, shows where
        // the round end begins: 0.75 here.
        if (std::abs(v.normal.y) < 1e-6f) straightTop = std::max(straightTop, p.y);
    }
    EXPECT_NEAR(straightTop, 0.9f - 0.15f, 1e-4f) << "the straight side ends a radius below the top";
    EXPECT_EQ(engine::CapsuleRatio({1, 0.5f, 1}), 10) << "never shorter than a sphere";
}

TEST_F(MeshTest, WorldBoundsFollowTheTransformAndTheRenderersBox) {
    auto* o = engine::GameObject::Create("Wall");
    o->GetTransform()->SetPosition({10, 0, 5});
    o->GetTransform()->SetEulerAngles({0, 90, 0});
    o->GetTransform()->SetLocalScale({2, 1, 1});
    auto* r = o->AddComponent<engine::Renderer>();
    r->size = {4, 3, 0.5f};
    r->center = {0, 1.5f, 0};
    // Size is scaled, turned and then moved. In x, 0.5 around 10 gives 9.75 to 10.25; in z, 8
    // around 5 gives 1 to 9. The centre 1.5 with height 3 puts the base at y = 0.
    const engine::WorldBox box = engine::WorldBounds(*r);
    // Turned a quarter, the wall's 8 m (4 x scale 2) run along z, its 0.5 m along x.
    EXPECT_NEAR(box.min.x, 9.75f, 1e-4f);
    EXPECT_NEAR(box.max.x, 10.25f, 1e-4f);
    EXPECT_NEAR(box.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(box.max.y, 3.0f, 1e-4f);
    EXPECT_NEAR(box.min.z, 1.0f, 1e-4f);
    EXPECT_NEAR(box.max.z, 9.0f, 1e-4f);
    EXPECT_TRUE(box.Intersects({0, 1.7f, 5}, {20, 1.25f, 5})) << "a shot across the wall";
    EXPECT_FALSE(box.Intersects({0, 3.5f, 5}, {20, 3.5f, 5})) << "over it";
    // Intersects tests the segment between two points, not an endless ray, so ending at x = 9.5
    // misses the face at 9.75.
    EXPECT_FALSE(box.Intersects({0, 1.7f, 5}, {9.5f, 1.7f, 5})) << "stops short of it";
    // The renderer's size still says 3 high, but a plane's own mesh has no height to scale.
    r->mesh = MeshKind::Plane;
    EXPECT_NEAR(engine::WorldBounds(*r).max.y - engine::WorldBounds(*r).min.y, 0.0f, 1e-5f) << "a plane is flat";
}

}  // namespace
