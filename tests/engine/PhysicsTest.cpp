// Ray casts, sphere overlaps and the physics settings, each on a fresh headless engine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace fs = std::filesystem;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::LogCapture;
using engine::LogLevel;
using engine::Physics;
using engine::SphereCollider;
using engine::Vec3;

namespace {

// An engine over its own resource folder (holding an optional physics settings file), or over
// the game's resources.
class TestEngine {
public:
    // Process id plus a running counter gives each engine its own folder, even when test processes
    // run side by side. The settings have to be on disk before the engine is built, since tests
    // read them back with no further call. With gameResources set, the engine reads the game's
    // folder and physicsJson has no effect on it.
    explicit TestEngine(const std::string& physicsJson = {}, bool gameResources = false) {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("longshot-physics-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // A folder left by an earlier process with the same id would otherwise bring in stale
        // settings.
        fs::remove_all(root_);
        fs::create_directories(root_ / "res" / "Settings");
        fs::create_directories(root_ / "data");
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the engine opens the file. Empty text leaves the file absent.
        if (!physicsJson.empty()) std::ofstream(root_ / "res" / "Settings" / "physics.json") << physicsJson;
        engine::EngineOptions opt;
        opt.resourcesDir = gameResources ? std::string(LONGSHOT_RESOURCES_DIR) : (root_ / "res").string();
        opt.dataDir = (root_ / "data").string();
        opt.clock = std::make_unique<engine::FakeClock>();
        engine_ = std::make_unique<engine::Engine>(std::move(opt));
    }
    // The engine goes first, while its folders still exist; left to member destruction, it would
    // outlive them.
    ~TestEngine() {
        engine_.reset();
        fs::remove_all(root_);
    }
    engine::Engine& Get() { return *engine_; }

private:
    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

// The position is in world space even with a parent, because it is set after parenting.
GameObject* Sphere(const char* name, Vec3 pos, float radius, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->GetTransform()->SetPosition(pos);
    o->AddComponent<SphereCollider>()->radius = radius;
    return o;
}

// Size belongs to the collider and scale to the transform, so the two multiply. The scale is
// local, so a parent's scale multiplies in as well.
GameObject* Box(const char* name, Vec3 pos, Vec3 size, Vec3 euler = {}, Vec3 scale = Vec3::One(),
                GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->GetTransform()->SetPosition(pos);
    o->GetTransform()->SetEulerAngles(euler);
    o->GetTransform()->SetLocalScale(scale);
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

// Height runs from tip to tip, caps included: height 3 with radius 0.5 puts the top 1.5 above the
// centre and the cap's own centre 1.0 above it.
GameObject* Capsule(const char* name, Vec3 pos, float radius, float height, Vec3 euler = {}) {
    GameObject* o = GameObject::Create(name, nullptr);
    o->GetTransform()->SetPosition(pos);
    o->GetTransform()->SetEulerAngles(euler);
    auto* c = o->AddComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    return o;
}

// Two unit-diameter spheres ahead on +Z: "Near" at 5 and "Far" at 10.
void TwoSpheres() {
    Sphere("Near", {0, 0, 5}, 0.5f);
    Sphere("Far", {0, 0, 10}, 0.5f);
}

void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// One ray against one small scene. The build function runs once the case's engine exists, because
// it creates objects in that engine's world. When no object is expected, the point, normal and
// distance go unread.
struct RayCase {
    const char* name;
    std::function<void()> build;
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
    LayerMask mask;
    const char* expectObject;  // nullptr: the ray hits nothing
    Vec3 point;
    Vec3 normal;
    float distance;
};

}  // namespace

TEST(PhysicsRayCast, Table) {
    const float inf = Physics::kInfinity;
    const LayerMask def = Physics::DefaultMask();
    const float root2 = std::sqrt(2.0f);
    // The ray runs at height 1.2 and the cap is centred at height 1.0, so it meets the 0.5 sphere
    // sqrt(0.25 - 0.04) = 0.458 before the centre, at about 9.542.
    const float capZ = 10.0f - std::sqrt(0.25f - 0.04f);  // a ray 0.2 off the cap's centre
    // Distances are in world units whatever the direction's length: from (0, 3, 1) along (0, -3,
    // 4) the sphere's centre is 5 away and its surface 4.5. A collider that holds the origin is
    // passed over, while an origin on the surface heading in hits at 0. The box scaled by 3 and
    // turned 90 degrees has its long side on z, so its face is at 10 - 1.5 = 8.5. A sphere takes
    // the largest axis scale: 0.5 * 4 = 2, hence 8.
    const std::vector<RayCase> cases = {
        {"nearest of two", TwoSpheres, {0, 0, 0}, {0, 0, 1}, inf, def, "Near", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"mask leaves out the nearer",
         [] { TwoSpheres(); GameObject::Find("Near")->SetLayer(8); },
         {0, 0, 0}, {0, 0, 1}, inf, LayerMask::Of(0), "Far", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"default mask skips NoRays",
         [] { TwoSpheres(); GameObject::Find("Near")->SetLayer(2); },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Far", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"explicit mask sees NoRays",
         [] { TwoSpheres(); GameObject::Find("Near")->SetLayer(2); },
         {0, 0, 0}, {0, 0, 1}, inf, LayerMask::All(), "Near", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"disabled collider",
         [] { TwoSpheres(); GameObject::Find("Near")->GetComponent<Collider>()->SetEnabled(false); },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Far", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"object inactive through its parent",
         [] {
             // Just the parent is switched off; the sphere's own active flag stays set, so the ray
             // has to respect the whole chain of parents.
             GameObject* parent = GameObject::Create("Parent");
             Sphere("Near", {0, 0, 5}, 0.5f, parent);
             Sphere("Far", {0, 0, 10}, 0.5f);
             parent->SetActive(false);
         },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Far", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"collider around the origin", TwoSpheres, {0, 0, 5}, {0, 0, 1}, inf, def, "Far", {0, 0, 9.5f}, {0, 0, -1}, 4.5f},
        {"origin on the surface heading in", TwoSpheres, {0, 0, 4.5f}, {0, 0, 1}, inf, def, "Near", {0, 0, 4.5f},
         {0, 0, -1}, 0.0f},
        {"max distance short of the surface", TwoSpheres, {0, 0, 0}, {0, 0, 1}, 4.49f, def, nullptr, {}, {}, 0},
        {"max distance exactly at the surface", TwoSpheres, {0, 0, 0}, {0, 0, 1}, 4.5f, def, "Near", {0, 0, 4.5f},
         {0, 0, -1}, 4.5f},
        {"direction not unit", TwoSpheres, {0, 0, 0}, {0, 0, 8}, inf, def, "Near", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"oblique direction not unit", TwoSpheres, {0, 3, 1}, {0, -3, 4}, inf, def, "Near", {0, 0.3f, 4.6f},
         {0, 0.6f, -0.8f}, 4.5f},
        {"behind the origin", TwoSpheres, {0, 0, 0}, {0, 0, -1}, inf, def, nullptr, {}, {}, 0},
        {"box turned and scaled", [] { Box("Box", {0, 0, 10}, Vec3::One(), {0, 90, 0}, {3, 1, 1}); },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Box", {0, 0, 8.5f}, {0, 0, -1}, 8.5f},
        {"box scaled by its parent, centre offset",
         [] {
             // The parent's z scale of 2 stretches both offset and size: the centre moves to 10 +
             // 0.25 * 2 = 10.5 and the half depth becomes 1, so the near face is at 9.5.
             GameObject* parent = GameObject::Create("Parent");
             parent->GetTransform()->SetPosition({0, 0, 10});
             parent->GetTransform()->SetLocalScale({1, 1, 2});
             GameObject* box = Box("Box", {0, 0, 10}, Vec3::One(), {}, Vec3::One(), parent);
             box->GetComponent<BoxCollider>()->center = {0, 0, 0.25f};
         },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Box", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"box turned 45 degrees", [] { Box("Box", {0, 0, 10}, {2, 2, 2}, {0, 45, 0}); },
         {0.2f, 0, 0}, {0, 0, 1}, inf, def, "Box", {0.2f, 0, 10.2f - root2}, {0.70710678f, 0, -0.70710678f},
         10.2f - root2},
        {"sphere scaled on one axis",
         [] { Sphere("Ball", {0, 0, 10}, 0.5f)->GetTransform()->SetLocalScale({1, 4, 1}); },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Ball", {0, 0, 8}, {0, 0, -1}, 8},
        {"capsule side", [] { Capsule("Cap", {0, 0, 10}, 0.5f, 3); },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Cap", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"capsule cap", [] { Capsule("Cap", {0, 0, 10}, 0.5f, 3); },
         {0, 1.2f, 0}, {0, 0, 1}, inf, def, "Cap", {0, 1.2f, capZ}, {0, 0.4f, (capZ - 10) / 0.5f}, capZ},
        {"capsule top along its axis", [] { Capsule("Cap", {0, 0, 10}, 0.5f, 3); },
         {0, 10, 10}, {0, -1, 0}, inf, def, "Cap", {0, 1.5f, 10}, {0, 1, 0}, 8.5f},
        {"capsule turned on its side", [] { Capsule("Cap", {0, 0, 10}, 0.5f, 3, {0, 0, 90}); },
         {1.2f, 0, 0}, {0, 0, 1}, inf, def, "Cap", {1.2f, 0, capZ}, {0.4f, 0, (capZ - 10) / 0.5f}, capZ},
        {"capsule around the origin", [] { Capsule("Cap", {0, 0, 10}, 0.5f, 3); },
         {0, 1.2f, 10}, {0, 0, 1}, inf, def, nullptr, {}, {}, 0},
        {"tie goes to the older collider, whatever its enable history",
         [] {
             // Both boxes fill the same space, so their distances tie at 4.5. Switching the older
             // one off and on would move it behind the newer one if ties followed the order of
             // enabling.
             GameObject* older = Box("Older", {0, 0, 5}, Vec3::One());
             Box("Newer", {0, 0, 5}, Vec3::One());
             older->GetComponent<Collider>()->SetEnabled(false);
             older->GetComponent<Collider>()->SetEnabled(true);
         },
         {0, 0, 0}, {0, 0, 1}, inf, def, "Older", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so colliders built by earlier cases cannot be hit.
        TestEngine eng;
        c.build();
        const auto hit = Physics::RayCast(c.origin, c.direction, c.maxDistance, c.mask);
        if (!c.expectObject) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // An assert, because the lines below dereference the result; a failure here also ends the
        // remaining cases.
        ASSERT_TRUE(hit.has_value());
        ASSERT_NE(hit->object.Get(), nullptr);
        EXPECT_EQ(hit->object->GetName(), c.expectObject);
        // The hit names its object and its collider separately, and the two have to agree.
        EXPECT_EQ(hit->collider->GetGameObject(), hit->object.Get());
        ExpectVec(hit->point, c.point);
        ExpectVec(hit->normal, c.normal);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

// The far sphere is created first, so a list in creation order would fail.
TEST(PhysicsRayCast, AllHitsNearestFirst) {
    TestEngine eng;
    Sphere("Far", {0, 0, 10}, 0.5f);
    Sphere("Near", {0, 0, 5}, 0.5f);
    Sphere("Around", {0, 0, 0}, 1.0f);            // holds the origin
    Sphere("Hidden", {0, 0, 7}, 0.5f)->SetLayer(2);  // "NoRays"

    // The direction has length 2, yet the distances stay 4.5 and 9.5 instead of being halved. The
    // default mask drops the sphere on layer 2.
    const auto hits = Physics::RayCastAll({0, 0, 0}, {0, 0, 2});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->GetName(), "Near");
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_EQ(hits[1].object->GetName(), "Far");
    EXPECT_FLOAT_EQ(hits[1].distance, 9.5f);

    // With every layer included, the limit of 7 keeps the surfaces at 4.5 and 6.5 and cuts off the
    // one at 9.5.
    const auto near = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 7.0f, LayerMask::All());
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0].object->GetName(), "Near");
    EXPECT_EQ(near[1].object->GetName(), "Hidden");
}

TEST(PhysicsRayCast, SeesTransformsAtTheCallAndDestroyedOnesUntilTheFrameEnds) {
    TestEngine eng;
    GameObject* target = Sphere("Target", {0, 0, 5}, 0.5f);
    // Moved with no Step before the ray, so a cached pose would still give 4.5 instead of 20 - 0.5
    // = 19.5.
    target->GetTransform()->SetPosition({0, 0, 20});
    auto hit = Physics::RayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_FLOAT_EQ(hit->distance, 19.5f);

    // Destroy marks the object for removal and leaves it in the world until the frame ends, so the
    // ray still hits it until the Step below.
    eng.Get().GetWorld().Destroy(target);
    EXPECT_TRUE(Physics::RayCast({0, 0, 0}, {0, 0, 1}).has_value());
    eng.Get().Step(0.25f);
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST(PhysicsRayCast, WithoutEngineFindsNothingAndSaysSo) {
    // No TestEngine is made here, which is the condition under test; the calls have to return
    // empty results and log an error instead of crashing.
    LogCapture capture;
    EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}).has_value());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Physics needs a running engine"));
}

TEST(PhysicsOverlap, EveryColliderOnceOldestFirstWithChildren) {
    TestEngine eng;
    GameObject* role = GameObject::Create("Role");
    // Two colliders on one object count as two results, since the overlap reports colliders and
    // not objects.
    role->AddComponent<BoxCollider>()->size = {1, 2, 1};
    role->AddComponent<CapsuleCollider>();
    GameObject* head = Sphere("Head", {0, 1.5f, 0}, 0.2f, role);
    Sphere("Far", {10, 0, 0}, 0.5f);
    // This sphere and the inactive one below lie well inside the query, so their absence comes
    // from their state and not from their place.
    Sphere("Disabled", {0.5f, 0, 0}, 0.5f)->GetComponent<Collider>()->SetEnabled(false);
    Sphere("Inactive", {0.5f, 0, 0}, 0.5f)->SetActive(false);
    GameObject* other = Sphere("OtherLayer", {0, 0, 1}, 0.5f);
    // Layer 9 is part of the default mask, so this sphere appears in the first query and drops out
    // of the one limited to layer 0.
    other->SetLayer(9);

    const auto all = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    // The size is asserted before indexing, and the order below follows creation: box, capsule,
    // the child's sphere, then the other layer's.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], role->GetComponent<BoxCollider>());
    EXPECT_EQ(all[1], role->GetComponent<CapsuleCollider>());
    EXPECT_EQ(all[2], head->GetComponent<SphereCollider>());
    EXPECT_EQ(all[3], other->GetComponent<SphereCollider>());

    const auto masked = Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::Of(0));
    EXPECT_EQ(masked.size(), 3u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::None()).empty());
}

TEST(PhysicsOverlap, ShapeBoundaries) {
    const float root2 = std::sqrt(2.0f);
    struct Case {
        const char* name;
        std::function<void()> build;
        Vec3 center;
        float radius;
        bool touches;
    };
    // Most radii sit just either side of the true gap, and exact contact counts as touching. The
    // box reaches 1 from its centre, so a query at (2, 2, 0) is sqrt(2) = 1.414 from the edge,
    // between 1.40 and 1.42. Turned 45 degrees, its corner reaches sqrt(2) along x, leaving 3 -
    // sqrt(2). The capsule of height 4 ends at 2. The scaled sphere has radius 0.5 * 2 = 1, which
    // leaves a gap of 2.
    const std::vector<Case> cases = {
        {"box face, just short", [] { Box("S", {}, {2, 2, 2}); }, {2, 0, 0}, 0.99f, false},
        {"box face, exactly touching", [] { Box("S", {}, {2, 2, 2}); }, {2, 0, 0}, 1.0f, true},
        {"box edge, short of the diagonal", [] { Box("S", {}, {2, 2, 2}); }, {2, 2, 0}, 1.40f, false},
        {"box edge, past the diagonal", [] { Box("S", {}, {2, 2, 2}); }, {2, 2, 0}, 1.42f, true},
        {"turned box corner, just short", [] { Box("S", {}, {2, 2, 2}, {0, 45, 0}); }, {3, 0, 0}, 2.98f - root2, false},
        {"turned box corner, just over", [] { Box("S", {}, {2, 2, 2}, {0, 45, 0}); }, {3, 0, 0}, 3.02f - root2, true},
        {"centre inside a box, radius 0", [] { Box("S", {}, {2, 2, 2}); }, {0.5f, 0.5f, 0.5f}, 0.0f, true},
        {"capsule top, just short", [] { Capsule("S", {}, 0.5f, 4); }, {0, 3, 0}, 0.99f, false},
        {"capsule top, just over", [] { Capsule("S", {}, 0.5f, 4); }, {0, 3, 0}, 1.01f, true},
        {"capsule side, just over", [] { Capsule("S", {}, 0.5f, 4); }, {1.5f, 1.4f, 0}, 1.01f, true},
        {"capsule side, just short", [] { Capsule("S", {}, 0.5f, 4); }, {1.5f, 1.4f, 0}, 0.99f, false},
        {"scaled sphere, just short",
         [] { Sphere("S", {}, 0.5f)->GetTransform()->SetLocalScale({2, 1, 1}); }, {3, 0, 0}, 1.99f, false},
        {"scaled sphere, just over",
         [] { Sphere("S", {}, 0.5f)->GetTransform()->SetLocalScale({2, 1, 1}); }, {3, 0, 0}, 2.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine eng;
        c.build();
        // Each scene holds one collider, so the count alone tells whether it touched.
        EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius).size(), c.touches ? 1u : 0u);
    }
}

TEST(PhysicsSettings, ReadFromTheSettingsFile) {
    // Capturing starts before the engine is built, because the settings are read, and their
    // warnings logged, during construction.
    LogCapture capture;
    // Layers may be given by name or by number. The pair with an unknown name is reported and
    // passed over while the pairs before it still apply.
    TestEngine eng(R"({"gravity": [0, -8, 0.5], "gravity2D": [1, -2],
                       "ignore": [["Default", "UI"], [8, 9], ["Nowhere", "Default"]]})");
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -8, 0.5f));
    EXPECT_EQ(Physics::Gravity2D(), engine::Vec2(1, -2));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 5));
    // A pair holds in either order, though the file lists it once.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 0));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Each entry joins its own two layers: 0 with 5 and 8 with 9 say nothing about 0 with 8.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unknown layer"));

    // Passing false lifts the rule in both directions; leaving the argument out, as below, sets
    // it. A layer may also ignore itself.
    Physics::IgnoreLayerCollision(0, 5, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 0));
    Physics::IgnoreLayerCollision(3, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 3));
}

TEST(PhysicsSettings, FaultsKeepDefaults) {
    struct Case {
        const char* name;
        const char* json;
        Vec3 gravity;
        const char* error;
    };
    // Faults are contained per value: a bad 3D gravity falls back to (0, -9.81, 0), while a bad 2D
    // gravity does not stop the 3D one from being read as (0, -3, 0).
    const std::vector<Case> cases = {
        {"not JSON", "{\"gravity\": [0,", {0, -9.81f, 0}, "not a JSON object"},
        {"short gravity", R"({"gravity": [0, -3], "gravity2D": [0, -1]})", {0, -9.81f, 0}, "three numbers"},
        {"bad 2D gravity, 3D still read", R"({"gravity": [0, -3, 0], "gravity2D": "down"})", {0, -3, 0}, "two numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        TestEngine eng(c.json);
        EXPECT_EQ(Physics::Gravity(), c.gravity);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << capture.Dump();
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 5));
    }
}

TEST(PhysicsSettings, GameFileGivesEarthGravityQuietly) {
    LogCapture capture;
    // This gravity equals the fallback that a faulty file leaves, so the value alone would not
    // reveal a failed read; the log checks add that no warning or error names the settings path.
    TestEngine eng({}, true);
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
    EXPECT_EQ(Physics::Gravity2D(), engine::Vec2(0, -9.81f));
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Settings/physics"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Settings/physics"));
}

TEST(ColliderSweep, FacesEdgesCornersAndRoundShapes) {
    // The wall's near face is at 10 - 0.025 = 9.975. The sphere's centre passes 0.05 above the top
    // edge, so it touches the edge sqrt(0.01 - 0.0025) = 0.0866 before the face, at about 9.888.
    const float edgeX = 9.975f - std::sqrt(0.01f - 0.0025f);
    // Off the edge by 0.05 in both y and z, the squared offset is 0.0025 + 0.0025 = 0.005, giving
    // about 9.904.
    const float cornerX = 9.975f - std::sqrt(0.01f - 0.005f);
    // The cap's centre is at height 1 and the moving centre at 1.5. They touch when 0.5 + 0.5 = 1
    // apart, so the x gap is sqrt(1 - 0.25) and contact comes at about 9.134.
    const float capX = 10.0f - std::sqrt(0.75f);
    // The motion is the whole displacement, so its length limits the sweep. The distance is how
    // far the moving centre travels before contact, while the point lies on the collider's
    // surface.
    struct Case {
        const char* name;
        std::function<GameObject*()> build;
        Vec3 start;
        float radius;
        Vec3 motion;
        bool hits;
        Vec3 point;
        Vec3 normal;
        float distance;
    };
    auto wall = [] { return Box("Wall", {10, 0, 0}, {0.05f, 4, 4}); };
    // Head on, the centre stops one radius short of the face: 9.975 - 0.1 = 9.875, which a motion
    // of 9.8 does not reach. At height 2.11 the sphere clears the edge at 2 by more than its
    // radius. From a touching start, moving in hits at distance 0, and moving away reports
    // nothing, so a resting sphere can leave the surface.
    const std::vector<Case> cases = {
        {"box face", wall, {0, 0, 0}, 0.1f, {20, 0, 0}, true, {9.975f, 0, 0}, {-1, 0, 0}, 9.875f},
        {"box edge", wall, {0, 2.05f, 0}, 0.1f, {20, 0, 0}, true, {9.975f, 2, 0}, {-0.8660254f, 0.5f, 0}, edgeX},
        {"box corner", wall, {0, 2.05f, 2.05f}, 0.1f, {20, 0, 0}, true, {9.975f, 2, 2},
         {-0.7071068f, 0.5f, 0.5f}, cornerX},
        {"clear of the edge", wall, {0, 2.11f, 0}, 0.1f, {20, 0, 0}, false, {}, {}, 0},
        {"motion too short", wall, {0, 0, 0}, 0.1f, {9.8f, 0, 0}, false, {}, {}, 0},
        {"touching, moving in", wall, {9.875f, 0, 0}, 0.1f, {1, 0, 0}, true, {9.975f, 0, 0}, {-1, 0, 0}, 0},
        {"touching, moving away", wall, {9.875f, 0, 0}, 0.1f, {-1, 0, 0}, false, {}, {}, 0},
        {"sphere", [] { return Sphere("Ball", {10, 0, 0}, 1); }, {0, 0, 0}, 0.5f, {20, 0, 0}, true, {9, 0, 0},
         {-1, 0, 0}, 8.5f},
        {"capsule cap", [] { return Capsule("Cap", {10, 0, 0}, 0.5f, 3); }, {0, 1.5f, 0}, 0.5f, {20, 0, 0}, true,
         {capX + 0.4330127f, 1.25f, 0}, {-0.8660254f, 0.5f, 0}, capX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine eng;
        const Collider* target = c.build()->GetComponent<Collider>();
        const auto hit = target->SweepSphere(c.start, c.radius, c.motion);
        // Comparing against the expected flag covers hits and misses alike; the line below then
        // skips the detail checks for an expected miss.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        ExpectVec(hit->point, c.point);
        ExpectVec(hit->normal, c.normal);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}
