#pragma once
// Collider shapes: boxes, spheres and Y-axis capsules, the targets of ray casts, overlap
// queries and rigidbody contacts.
//
// Rules:
// - The world shape follows the object's transform at the moment of the query: the centre is
//   the transformed local centre, the orientation the world rotation, and sizes are multiplied
//   by the absolute lossy scale. A sphere takes the largest scale axis for its radius; a capsule
//   takes |scale.y| for its height and the larger of |scale.x| and |scale.z| for its radius.
//   (Like the lossy scale itself, this is exact for unrotated or uniformly scaled parents.)
// - Layer and tag are the object's. A collider takes part only while it is enabled and its
//   object is active in the hierarchy: it joins the engine's physics world in OnEnable and
//   leaves it in OnDisable.
// - Age is the creation order (the instance id): an older collider wins ties and comes first
//   in overlap results, whatever its enable history.
// Defaults: box size (1, 1, 1); sphere radius 0.5; capsule radius 0.5, height 2 (caps
// included); every centre (0, 0, 0).

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;

/// Where a ray or a moving sphere meets a collider's surface, in world space.
struct SurfaceHit {
    /// The point on the collider's surface.
    Vec3 point;
    /// The surface's outward unit normal there.
    Vec3 normal;
    /// Distance travelled to the hit; for ClosestSurface the signed gap (negative inside).
    float distance = 0;
};

/// A collider's shape in world space, made from the transform (see Collider::WorldShape).
struct ColliderShape {
    /// Which fields below describe the shape.
    enum class Kind { Box, Sphere, Capsule };
    /// The shape kind.
    Kind kind = Kind::Sphere;
    /// World centre.
    Vec3 center;
    /// World rotation (box axes; a capsule's axis is rotation × Up).
    Quat rotation;
    /// Box: half extents along its own axes.
    Vec3 halfExtents;
    /// Sphere and capsule radius.
    float radius = 0;
    /// Capsule: the ends of its inner segment (equal for a capsule no taller than its width).
    Vec3 segmentA;
    /// Capsule: the other end of the inner segment.
    Vec3 segmentB;
};

/// Base of every collider.
class Collider : public Component {
    LS_COMPONENT(Collider, Component)
public:
    /// Leaves the physics world if it is still in it.
    ~Collider() override;

    /// The shape in world space as the transform stands now, made afresh.
    virtual ColliderShape GetWorldShape() const = 0;
    /// The same shape, kept from the last call while neither the transform's WorldVersion nor
    /// the collider's centre and sizes have changed (every query below goes through it).
    const ColliderShape& WorldShape() const;
    /// Counts the times WorldShape was made afresh: unchanged, the shape has not moved.
    std::uint64_t WorldShapeSerial() const { return shapeSerial_; }

    /// RayCast against a shape already in hand (the physics world passes the shapes it has just
    /// brought up to date); `unit` is the ray's direction divided by its length.
    static std::optional<SurfaceHit> RayCastShape(const ColliderShape& shape, const Vec3& origin, const Vec3& unit,
                                                  float maxDistance);

    /// The first hit of a ray (direction need not be unit) within maxDistance; nullopt when it
    /// misses or starts inside. Ignores the enabled state and layers (Physics does that).
    std::optional<SurfaceHit> RayCast(const Vec3& origin, const Vec3& direction, float maxDistance) const;
    /// The nearest surface point to p, its outward normal and the signed gap (negative inside).
    SurfaceHit ClosestSurface(const Vec3& p) const;
    /// The nearest point of the solid to p: p itself when inside.
    Vec3 ClosestPoint(const Vec3& p) const;
    /// True when the sphere touches or overlaps this collider.
    bool OverlapsSphere(const Vec3& center, float radius) const;
    /// First touch of a sphere moving by `motion`: the point on this collider, the normal and
    /// the distance moved. A sphere already touching counts (distance 0) only while it moves
    /// into the surface.
    std::optional<SurfaceHit> SweepSphere(const Vec3& center, float radius, const Vec3& motion) const;
    /// The smallest world sphere holding the shape (boxes: centre and half diagonal).
    void GetBoundingSphere(Vec3& center, float& radius) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The centre and sizes the shape is made from, by shape type; false for a type not known
    // here (its shape is then made afresh on every call).
    bool ReadShapeInputs(float out[6]) const;

    PhysicsWorld* registeredIn_ = nullptr;
    mutable ColliderShape shape_;
    mutable std::uint64_t shapeVersion_ = 0;
    mutable std::uint64_t shapeSerial_ = 0;
    mutable float shapeInputs_[6] = {};
    mutable signed char shapeType_ = -1;  // -1 not yet known; 0 box, 1 sphere, 2 capsule, 3 other
};

/// A box around `center` with edge lengths `size`, turned with the object.
class BoxCollider : public Collider {
    LS_COMPONENT(BoxCollider, Collider)
public:
    /// Centre in the object's local space.
    Vec3 center;
    /// Edge lengths in the object's local space.
    Vec3 size = Vec3::One();

    /// See Collider.
    ColliderShape GetWorldShape() const override;
};

/// A sphere around `center`.
class SphereCollider : public Collider {
    LS_COMPONENT(SphereCollider, Collider)
public:
    /// Centre in the object's local space.
    Vec3 center;
    /// Radius before scaling.
    float radius = 0.5f;

    /// See Collider.
    ColliderShape GetWorldShape() const override;
};

/// A capsule along the object's local Y axis.
class CapsuleCollider : public Collider {
    LS_COMPONENT(CapsuleCollider, Collider)
public:
    /// Centre in the object's local space.
    Vec3 center;
    /// Radius of the body and the caps before scaling.
    float radius = 0.5f;
    /// Total height, caps included, before scaling.
    float height = 2.0f;

    /// See Collider.
    ColliderShape GetWorldShape() const override;
};

/// The capsule a walking role moves in; its owner sets `center` and `height` for each pose
/// (standing, crouching). It is hit by rays like any capsule.
class MovementCapsule : public CapsuleCollider {
    LS_COMPONENT(MovementCapsule, CapsuleCollider)
};

}  // namespace engine
