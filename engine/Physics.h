#pragma once
// Physics queries (ray casts, sphere overlaps) and the per-engine physics world that keeps the
// colliders and bodies and steps the bodies after each fixed-update pass (phase 6).
//
// Rules of the queries:
// - They see every collider that is enabled on an object active in the hierarchy, with the
//   transforms as they are at the call. Colliders of objects pending destruction still count
//   until the destruction pass removes them.
// - A ray's direction need not be unit length; distances are world units along it. A ray
//   ignores colliders on layers outside the mask and colliders containing its origin (an
//   origin on a surface, heading in, hits at distance 0). Hits at exactly maxDistance count.
// - The default ray mask is every layer but "NoRays"; overlaps default to every layer.
// - Equal distances: the older collider (made first) comes first. Overlaps list every
//   touching collider once, oldest first; touching at exactly the radius counts.
// - A broad phase (a bounding-volume tree over the colliders' world bounds) picks the colliders
//   worth testing; the answers are exactly those of testing every collider. It is brought up to
//   date at each query: rebuilt when colliders join or leave; when a transform or a collider's
//   centre or sizes changed since the last query, the colliders whose world shape moved get
//   new bounds and only their branches of the tree are refitted.
//
// Settings, from the text resource "Settings/physics" (all keys optional):
//   {"gravity": [0, -9.81, 0], "gravity2D": [0, -9.81], "ignore": [["LayerA", "LayerB"], [8, 9]]}
// "ignore" lists layer pairs (names or indices) whose colliders never touch a rigidbody's
// colliders; every other pair collides. Ray casts and overlaps do not use this matrix.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Collider.h"
#include "engine/Handle.h"
#include "engine/Layers.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Resources;
class Rigidbody;
class Rigidbody2D;
struct Collision;

/// One ray hit.
struct RayHit {
    /// The collider hit.
    Handle<Collider> collider;
    /// That collider's object.
    Handle<GameObject> object;
    /// World point where the ray met the surface.
    Vec3 point;
    /// Outward unit surface normal at the point.
    Vec3 normal;
    /// Distance from the ray's origin to the point.
    float distance = 0;
};

/// The physics state of one engine (a service: Engine::GetService<PhysicsWorld>()).
class PhysicsWorld {
public:
    /// Gravity of the 3D bodies, in units per second squared.
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    /// Gravity of the 2D bodies (scaled by each body's gravity scale).
    Vec2 gravity2D{0.0f, -9.81f};

    /// Defaults: the gravities above, every layer pair colliding.
    PhysicsWorld();

    /// Reads "Settings/physics" over the defaults; a missing file keeps them. False, with an
    /// error logged, on a malformed file; unknown layers in "ignore" are skipped with a warning.
    bool LoadSettings(Resources& resources);

    /// True when colliders on layers a and b touch in rigidbody contacts.
    bool LayersCollide(int a, int b) const;
    /// Switches contacts between layers a and b on or off (both orders).
    void SetLayersCollide(int a, int b, bool collide);

    /// Called by colliders as they become enabled and active.
    void Register(Collider* collider);
    /// Called by colliders as they stop being enabled and active, or are deleted.
    void Unregister(Collider* collider);
    /// The colliders taking part now, oldest first.
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    /// Called by bodies as they become enabled and active.
    void Register(Rigidbody* body);
    /// Called by bodies as they stop being enabled and active, or are deleted.
    void Unregister(Rigidbody* body);
    /// Called by 2D bodies as they become enabled and active.
    void Register(Rigidbody2D* body);
    /// Called by 2D bodies as they stop being enabled and active, or are deleted.
    void Unregister(Rigidbody2D* body);

    /// Queries go through the broad phase; off, they test every collider (the reference the
    /// broad phase must match).
    bool broadPhase = true;

    /// See Physics::RayCast.
    std::optional<RayHit> RayCast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) const;
    /// See Physics::RayCastAll.
    std::vector<RayHit> RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) const;
    /// See Physics::OverlapSphere.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask) const;

    /// One physics step of `dt` seconds for every body, oldest first (the engine calls it after
    /// each fixed-update pass with the fixed delta).
    void Step(float dt);

    /// Calls OnCollisionEnter on every component of the object, enabled or not, in order; an
    /// object inactive in the hierarchy gets nothing, and delivery stops if it turns inactive.
    static void SendCollisionEnter(GameObject* object, const Collision& collision);

private:
    struct Bounds {
        Vec3 min;
        Vec3 max;
    };
    // One collider as the tree last saw it; parallel to colliders_ (age order).
    struct Entry {
        Collider* collider = nullptr;
        // The collider's kept world shape (null for a shape type the tree does not know: always
        // tested, through the collider), current after each SyncBroadPhase.
        const ColliderShape* shape = nullptr;
        std::uint64_t serial = 0;  // the collider's WorldShapeSerial when the bounds were taken
        int type = 3;              // 0 box, 1 sphere, 2 capsule, 3 other
        std::uint32_t inputs[6] = {};  // its centre and sizes (as bits) when the bounds were taken
        std::uint64_t version = 0;     // its transform's world version then
        Bounds bounds;
        bool bounded = false;  // false: bounds unknown (not finite), always tested
        int leaf = -1;         // the tree node holding it
    };
    // A tree node: children at `left` and `right`, or a leaf over order_[first, first + count).
    struct Node {
        Bounds bounds;
        int parent = -1;
        int left = -1;
        int right = -1;
        int first = 0;
        int count = 0;
        bool dirty = false;  // a collider below moved: refit before the next query
    };

    // Brings the tree up to date with the colliders and their transforms.
    void SyncBroadPhase() const;
    void BuildTree() const;
    int BuildNode(int first, int count, int parent) const;
    void RefitDirty() const;
    // Sorted entry indices of the colliders the ray segment or the sphere may touch.
    void RayCandidates(const Vec3& origin, const Vec3& unit, float maxDistance) const;
    void SphereCandidates(const Vec3& center, float radius) const;
    // The nearest hit among the candidates, walking the tree nearest branch first.
    std::optional<RayHit> NearestHit(const Vec3& origin, const Vec3& direction, const Vec3& unit, float maxDistance,
                                     LayerMask mask) const;
    // One entry's hit, through its kept shape.
    std::optional<SurfaceHit> EntryHit(const Entry& e, const Vec3& origin, const Vec3& direction, const Vec3& unit,
                                       float maxDistance) const;

    std::vector<Collider*> colliders_;
    mutable std::vector<Entry> entries_;
    mutable std::vector<Node> nodes_;
    mutable std::vector<int> order_;      // entry indices, grouped by leaf
    mutable std::vector<int> unbounded_;  // entry indices tested by every query
    mutable std::vector<int> candidates_;
    mutable std::vector<int> stack_;
    mutable std::vector<std::pair<int, float>> nearStack_;  // node and where the ray enters it
    mutable bool collidersChanged_ = true;
    mutable std::uint64_t transformChanges_ = 0;
    mutable int refits_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody2D*> bodies2D_;
    std::array<std::uint32_t, 32> collides_{};  // bit b of row a: layers a and b touch
};

/// Static queries on the running engine's physics world.
class Physics {
public:
    /// No limit on a ray's length.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Every layer but "NoRays".
    static LayerMask DefaultMask();

    /// The nearest hit of the ray within maxDistance, or nullopt.
    static std::optional<RayHit> RayCast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                         LayerMask mask = DefaultMask());
    /// Every hit of the ray within maxDistance (one per collider), nearest first.
    static std::vector<RayHit> RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                          LayerMask mask = DefaultMask());
    /// Every collider touching the sphere, once each, oldest first.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All());

    /// The 3D gravity.
    static Vec3 Gravity();
    /// Sets the 3D gravity.
    static void SetGravity(const Vec3& gravity);
    /// The 2D gravity.
    static Vec2 Gravity2D();
    /// Sets the 2D gravity.
    static void SetGravity2D(const Vec2& gravity);
    /// Stops (or restores) rigidbody contacts between two layers.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// True when contacts between the two layers are off.
    static bool GetIgnoreLayerCollision(int a, int b);

    /// The running engine's physics world, or null (with an error logged) when there is none.
    static PhysicsWorld* Current();
};

}  // namespace engine
