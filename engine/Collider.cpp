/*
 * Answers ray, sweep, overlap and closest-point queries against boxes, spheres and capsules.
 * Queries on a collider take their shape from WorldShape, which caches what GetWorldShape builds
 * from the transform and the shape fields. They then branch on the shape's kind into the free
 * functions at the top; boxes are solved in their own frame and the results rotated back. A sphere
 * sweep becomes a ray against the shape grown by the sphere's radius. OnEnable and OnDisable enter
 * the collider in the PhysicsWorld service and take it out again.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(Collider, "engine.Collider") {}

LS_REGISTER_COMPONENT(BoxCollider, "engine.BoxCollider") {
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
}

LS_REGISTER_COMPONENT(SphereCollider, "engine.SphereCollider") {
    t.Field("center", &SphereCollider::center);
    t.Field("radius", &SphereCollider::radius);
}

LS_REGISTER_COMPONENT(CapsuleCollider, "engine.CapsuleCollider") {
    t.Field("center", &CapsuleCollider::center);
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
}

LS_REGISTER_COMPONENT(MovementCapsule, "engine.MovementCapsule") {}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Directions shorter than this are no direction at all.
constexpr float kMinDirection = 1e-12f;
// A sphere this close to a surface touches it (float noise after a sweep stops at contact).
constexpr float kTouch = 1e-4f;

// Where a ray first meets a shape: the distance along the unit direction and the outward normal
// there.
struct Entry {
    float t = kInf;
    Vec3 normal;
};

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Entry of a ray (unit u) into a sphere; none when it starts inside or the sphere is behind.
std::optional<Entry> RaySphere(const Vec3& o, const Vec3& u, const Vec3& c, float r) {
    // With u of unit length the hits solve t*t + 2*b*t + cc = 0, and the smaller root is the
    // entry. From (0,0,-5) along +z at a unit sphere in the origin: b = -5, cc = 24, disc = 1, t =
    // 4.
    const Vec3 m = o - c;
    const float b = Vec3::Dot(m, u);
    const float cc = Vec3::Dot(m, m) - r * r;
    if (cc < 0) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    const Vec3 n = (o + u * t - c).Normalized();
    // If the hit point coincides with the centre, as with a zero radius, there is no outward
    // direction, so the normal faces back along the ray.
    return Entry{t, n == Vec3::Zero() ? -u : n};
}

// Projects p onto the segment and clamps to its ends. For a = (0,0,0), b = (0,4,0), p = (1,6,0), s
// is 24/16 = 1.5, clamped to 1, which gives b. A segment with no length returns a instead of
// dividing by zero.
Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 d = b - a;
    const float len2 = d.SqrMagnitude();
    if (len2 <= kMinDirection) return a;
    const float s = math::Clamp01(Vec3::Dot(p - a, d) / len2);
    return a + d * s;
}

// Entry of a ray (unit u, origin outside) into a capsule around segment ab.
std::optional<Entry> RayCapsule(const Vec3& o, const Vec3& u, const Vec3& a, const Vec3& b, float r) {
    // The end caps are tested as whole spheres. The capsule is the union of both and the cylinder
    // between them, so from an outside origin the smallest entry is the right one.
    std::optional<Entry> best = RaySphere(o, u, a, r);
    if (auto e = RaySphere(o, u, b, r); e && (!best || e->t < best->t)) best = e;
    const Vec3 d = b - a;
    const float len = d.Magnitude();
    if (len <= 1e-6f) return best;
    const Vec3 w = d / len;
    const Vec3 m = o - a;
    // Removing the parts along the axis leaves a ray against a circle. The shortened u is not
    // normalised again, so t still measures distance along the ray; that is why the quadratic
    // keeps its qa factor.
    const Vec3 mp = m - w * Vec3::Dot(m, w);
    const Vec3 up = u - w * Vec3::Dot(u, w);
    const float qa = Vec3::Dot(up, up);
    if (qa <= kMinDirection) return best;  // along the axis: only the caps can be met
    const float qb = Vec3::Dot(mp, up);
    const float qc = Vec3::Dot(mp, mp) - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc < 0) return best;
    const float t = (-qb - std::sqrt(disc)) / qa;
    if (t < 0) return best;
    const Vec3 p = o + u * t;
    const float s = Vec3::Dot(p - a, w);
    // The quadratic describes an endless cylinder; a hit past either end of the segment counts
    // only if a cap was met.
    if (s < 0 || s > len) return best;
    if (!best || t < best->t) best = Entry{t, (p - (a + w * s)).Normalized()};
    return best;
}

// Entry of a ray (local frame, origin outside) into the box [-h, h].
std::optional<Entry> RayBox(const Vec3& o, const Vec3& u, const Vec3& h) {
    // Clips the ray against three pairs of parallel faces. From (-5,0,0) along +x with h =
    // (1,1,1), x gives 4 and 6 while y and z are parallel and contain the origin, so the entry is
    // t = 4 with normal (-1,0,0).
    float tNear = -kInf;
    float tFar = kInf;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so only its start decides, and the
        // division below is avoided.
        if (std::fabs(u[i]) < kMinDirection) {
            if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / u[i];
        float t2 = (h[i] - o[i]) / u[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only once it has entered the last slab, so that slab's axis
        // supplies the normal.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // A negative tNear means the start is inside the box or the box lies behind; axis stays -1
    // when the direction has no usable component.
    if (axis < 0 || tNear < 0 || tFar < 0) return std::nullopt;
    Vec3 n;
    n[axis] = u[axis] > 0 ? -1.0f : 1.0f;
    return Entry{tNear, n};
}

// Entry of a ray (local frame, origin outside) into the box [-h, h] grown by r on every side
// with rounded edges: the union of three slabs and twelve edge capsules.
std::optional<Entry> RayRoundedBox(const Vec3& o, const Vec3& u, const Vec3& h, float r) {
    if (r <= 0) return RayBox(o, u, h);
    std::optional<Entry> best;
    auto consider = [&best](const std::optional<Entry>& e) {
        if (e && (!best || e->t < best->t)) best = e;
    };
    for (int i = 0; i < 3; ++i) {
        // Growing one axis at a time pushes each pair of faces out by r without adding square
        // corners. The capsules below round the edges, and their caps round the corners.
        Vec3 grown = h;
        grown[i] += r;
        consider(RayBox(o, u, grown));
    }
    for (int k = 0; k < 3; ++k) {
        // The edge runs along k; i and j are the axes across it, and their signs pick one of the
        // four edges parallel to k.
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        for (float si : {-1.0f, 1.0f}) {
            for (float sj : {-1.0f, 1.0f}) {
                Vec3 a;
                a[i] = si * h[i];
                a[j] = sj * h[j];
                Vec3 b = a;
                a[k] = -h[k];
                b[k] = h[k];
                consider(RayCapsule(o, u, a, b, r));
            }
        }
    }
    return best;
}

// Nearest surface point of the box [-h, h] to local p, with its normal and signed gap.
SurfaceHit ClosestOnBox(const Vec3& p, const Vec3& h) {
    const Vec3 q(math::Clamp(p.x, -h.x, h.x), math::Clamp(p.y, -h.y, h.y), math::Clamp(p.z, -h.z, h.z));
    const Vec3 v = p - q;
    const float d = v.Magnitude();
    // Outside the box, clamping has moved p: (3,0,0) with h = (1,1,1) gives the point (1,0,0) and
    // distance 2.
    if (d > 0) return {q, v / d, d};
    // Inside (or on the surface): leave through the nearest face.
    int axis = 0;
    // Inside, the gap is negative: (0.5,0,0) with h = (1,1,1) leaves through +x with distance
    // -0.5. On equal depths the first axis wins, and a zero coordinate counts as positive.
    float depth = kInf;
    for (int i = 0; i < 3; ++i) {
        const float di = h[i] - std::fabs(p[i]);
        if (di < depth) {
            depth = di;
            axis = i;
        }
    }
    Vec3 point = p;
    Vec3 n;
    const float sign = p[axis] < 0 ? -1.0f : 1.0f;
    point[axis] = sign * h[axis];
    n[axis] = sign;
    return {point, n, -depth};
}

// Also serves capsules, with c as the nearest point of their segment. At the centre itself no
// direction exists, so up is used and the distance is -r.
SurfaceHit ClosestOnSphere(const Vec3& p, const Vec3& c, float r) {
    const Vec3 v = p - c;
    const float d = v.Magnitude();
    const Vec3 n = d > 1e-6f ? v / d : Vec3::Up();
    return {c + n * r, n, d - r};
}

}  // namespace

// Covers a collider destroyed while still registered, so that the world is not left with a pointer
// to it.
Collider::~Collider() {
    if (registeredIn_) registeredIn_->Unregister(this);
}

// Without a current engine or a PhysicsWorld service this returns quietly and does not register
// the collider.
void Collider::OnEnable() {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    if (!world) return;
    // Leaves the former world first, since registeredIn_ can remember only one to unregister from
    // later.
    if (registeredIn_ && registeredIn_ != world) registeredIn_->Unregister(this);
    registeredIn_ = world;
    world->Register(this);
}

void Collider::OnDisable() {
    if (registeredIn_) registeredIn_->Unregister(this);
    // Cleared so that the destructor does not unregister a second time.
    registeredIn_ = nullptr;
}

// Collects the fields that GetWorldShape depends on, for WorldShape to compare. A subclass of the
// three shapes counts as its base here, so any further field its shape depends on must be added
// too, or changing it would keep the old shape. Other classes return false and leave out
// unwritten.
bool Collider::ReadShapeInputs(float out[6]) const {
    // Negative means not yet determined; the casts run once because an object's class is fixed by
    // the time it is queried.
    if (shapeType_ < 0) {
        shapeType_ = dynamic_cast<const BoxCollider*>(this)       ? 0
                     : dynamic_cast<const SphereCollider*>(this)  ? 1
                     : dynamic_cast<const CapsuleCollider*>(this) ? 2
                                                                  : 3;
    }
    switch (shapeType_) {
        case 0: {
            const auto* b = static_cast<const BoxCollider*>(this);
            out[0] = b->center.x, out[1] = b->center.y, out[2] = b->center.z;
            out[3] = b->size.x, out[4] = b->size.y, out[5] = b->size.z;
            return true;
        }
        case 1: {
            const auto* s = static_cast<const SphereCollider*>(this);
            out[0] = s->center.x, out[1] = s->center.y, out[2] = s->center.z;
            // Unused slots are zeroed because WorldShape compares all six values byte by byte.
            out[3] = s->radius, out[4] = 0, out[5] = 0;
            return true;
        }
        case 2: {
            const auto* k = static_cast<const CapsuleCollider*>(this);
            out[0] = k->center.x, out[1] = k->center.y, out[2] = k->center.z;
            out[3] = k->radius, out[4] = k->height, out[5] = 0;
            return true;
        }
        default:
            return false;
    }
}

// Rebuilds the shape only when the transform's version or a shape field has changed. The result
// refers to the cached member, so a later rebuild changes what the caller sees through it.
const ColliderShape& Collider::WorldShape() const {
    float inputs[6];
    const bool known = ReadShapeInputs(inputs);
    const std::uint64_t version = GetTransform()->WorldVersion();
    // Bit for bit: a centre set to the same value again keeps the shape.
    if (known && shapeSerial_ > 0 && version == shapeVersion_ && std::memcmp(inputs, shapeInputs_, sizeof inputs) == 0)
        return shape_;
    // Classes with unknown inputs come here on every call, as there is nothing to compare.
    shape_ = GetWorldShape();
    shapeVersion_ = version;
    if (known) std::memcpy(shapeInputs_, inputs, sizeof inputs);
    // Zero means no shape has been built yet; each rebuild raises it.
    ++shapeSerial_;
    return shape_;
}

std::optional<SurfaceHit> Collider::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance) const {
    if (!(maxDistance >= 0)) return std::nullopt;  // negative or NaN
    const float len = direction.Magnitude();
    // Negating the comparison rejects NaN along with too short a direction.
    if (!(len > 1e-6f) || !std::isfinite(len)) return std::nullopt;
    return RayCastShape(WorldShape(), origin, direction / len, maxDistance);
}

// u must have unit length, since t is compared with maxDistance and returned as a distance.
std::optional<SurfaceHit> Collider::RayCastShape(const ColliderShape& s, const Vec3& origin, const Vec3& u,
                                                 float maxDistance) {
    std::optional<Entry> e;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            e = RaySphere(origin, u, s.center, s.radius);
            break;
        case ColliderShape::Kind::Capsule:
            // RayCapsule needs an outside origin: from within one cap it could otherwise report
            // the entry into the other cap, deep inside the capsule.
            if ((origin - ClosestOnSegment(origin, s.segmentA, s.segmentB)).SqrMagnitude() < s.radius * s.radius)
                return std::nullopt;
            e = RayCapsule(origin, u, s.segmentA, s.segmentB, s.radius);
            break;
        case ColliderShape::Kind::Box: {
            // Rotation and translation keep lengths, so t holds in both frames and only the normal
            // has to be turned back.
            const Quat inv = s.rotation.Inverse();
            e = RayBox(inv * (origin - s.center), inv * u, s.halfExtents);
            if (e) e->normal = s.rotation * e->normal;
            break;
        }
    }
    if (!e || e->t > maxDistance) return std::nullopt;
    return SurfaceHit{origin + u * e->t, e->normal, e->t};
}

SurfaceHit Collider::ClosestSurface(const Vec3& p) const {
    const ColliderShape& s = WorldShape();
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return ClosestOnSphere(p, s.center, s.radius);
        case ColliderShape::Kind::Capsule:
            // A capsule's surface lies one radius from its segment, so it acts as a sphere around
            // the nearest segment point.
            return ClosestOnSphere(p, ClosestOnSegment(p, s.segmentA, s.segmentB), s.radius);
        case ColliderShape::Kind::Box:
            break;
    }
    const Quat inv = s.rotation.Inverse();
    SurfaceHit local = ClosestOnBox(inv * (p - s.center), s.halfExtents);
    return {s.center + s.rotation * local.point, s.rotation * local.normal, local.distance};
}

Vec3 Collider::ClosestPoint(const Vec3& p) const {
    const SurfaceHit h = ClosestSurface(p);
    // The shape counts as solid: a point inside or on the surface is its own closest point.
    return h.distance <= 0 ? p : h.point;
}

bool Collider::OverlapsSphere(const Vec3& center, float radius) const {
    if (!(radius >= 0)) return false;
    // The distance is negative inside, so a centre within the shape overlaps even at radius 0;
    // exact touching counts too.
    return ClosestSurface(center).distance <= radius;
}

// The length of motion is the reach. A sphere of radius 0.5 moving from (-5,0,0) by (10,0,0) at a
// box with half extents 1 in the origin meets faces grown to 1.5: distance 3.5, contact point
// (-1,0,0).
std::optional<SurfaceHit> Collider::SweepSphere(const Vec3& center, float radius, const Vec3& motion) const {
    const float len = motion.Magnitude();
    if (!(len > 1e-6f) || !std::isfinite(len)) return std::nullopt;
    const Vec3 u = motion / len;
    // Copied because ClosestSurface calls WorldShape again, which may rebuild the cached shape.
    const ColliderShape s = WorldShape();
    const SurfaceHit now = ClosestSurface(center);
    // Overlapping starts end here as well, which gives the ray functions below the outside origin
    // they need.
    if (now.distance <= radius + kTouch) {
        // Already touching: a contact only when moving into the surface, never when leaving it.
        if (Vec3::Dot(u, now.normal) >= 0) return std::nullopt;
        return SurfaceHit{now.point, now.normal, 0.0f};
    }
    std::optional<Entry> e;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            e = RaySphere(center, u, s.center, s.radius + radius);
            break;
        case ColliderShape::Kind::Capsule:
            e = RayCapsule(center, u, s.segmentA, s.segmentB, s.radius + radius);
            break;
        case ColliderShape::Kind::Box: {
            const Quat inv = s.rotation.Inverse();
            e = RayRoundedBox(inv * (center - s.center), inv * u, s.halfExtents, radius);
            if (e) e->normal = s.rotation * e->normal;
            break;
        }
    }
    if (!e || e->t > len) return std::nullopt;
    const Vec3 at = center + u * e->t;
    // The ray gives the sphere's centre at contact; stepping back by its radius reaches the
    // collider's surface.
    return SurfaceHit{at - e->normal * radius, e->normal, e->t};
}

void Collider::GetBoundingSphere(Vec3& center, float& radius) const {
    const ColliderShape& s = WorldShape();
    center = s.center;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            radius = s.radius;
            return;
        case ColliderShape::Kind::Capsule:
            // Half the segment plus one cap: a segment of length 4 with radius 1 gives 3.
            radius = s.radius + 0.5f * (s.segmentB - s.segmentA).Magnitude();
            return;
        case ColliderShape::Kind::Box:
            // The distance to a corner: half extents (1,2,2) give 3.
            radius = s.halfExtents.Magnitude();
            return;
    }
}

ColliderShape BoxCollider::GetWorldShape() const {
    const Transform* t = GetTransform();
    const Vec3 scale = t->GetLossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = t->TransformPoint(center);
    s.rotation = t->GetRotation();
    // Mirroring scales are made positive because the box functions need -h <= h: size 2 at scale
    // -3 gives a half extent of 3.
    s.halfExtents = Vec3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
    return s;
}

ColliderShape SphereCollider::GetWorldShape() const {
    const Transform* t = GetTransform();
    const Vec3 scale = t->GetLossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = t->TransformPoint(center);
    s.rotation = t->GetRotation();
    // A sphere cannot become an ellipsoid, so the largest scale wins: radius 1 at scale (1,-3,2)
    // gives 3.
    s.radius = std::fabs(radius) * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    s.segmentA = s.segmentB = s.center;
    return s;
}

ColliderShape CapsuleCollider::GetWorldShape() const {
    const Transform* t = GetTransform();
    const Vec3 scale = t->GetLossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = t->TransformPoint(center);
    s.rotation = t->GetRotation();
    // The capsule runs along its local y axis, so only x and z widen it.
    s.radius = std::fabs(radius) * MaxAbs(scale.x, scale.z);
    // height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5. A height of
    // at most twice the radius gives 0, and the capsule becomes a sphere.
    const float half = std::max(0.0f, 0.5f * std::fabs(height * scale.y) - s.radius);
    const Vec3 axis = s.rotation * Vec3::Up();
    s.segmentA = s.center - axis * half;
    s.segmentB = s.center + axis * half;
    return s;
}

}  // namespace engine
