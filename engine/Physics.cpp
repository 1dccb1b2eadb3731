/*
 * Answers ray and sphere queries over the registered colliders, steps the rigid bodies on the
 * fixed step and delivers collision events to components. A query first brings a tree of bounding
 * boxes up to date, uses it to pick candidates, then runs the exact shape test on them. Colliders
 * are kept in age order and entries_ has the same order, so an entry's index also settles ties.
 * The const queries write shared scratch buffers and the tree itself, so they must not run at the
 * same time on one world. The static Physics functions forward to the current engine's world.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/Transform.h"

namespace engine {

LS_ENGINE_MODULE(Physics) {
    // A failed load is logged and its result dropped here, so the engine still gets a world, with
    // default values where the settings were unusable.
    auto state = std::make_shared<PhysicsWorld>();
    state->LoadSettings(engine.GetResources());
    engine.AddService(state);
    engine.AddSystem(FramePhase::FixedSteps, [s = state.get()] { s->Step(Time::FixedDeltaTime()); });
}

namespace {

constexpr const char* kSettingsName = "Settings/physics";

// Read at query time, so enabling, layer and mask need no place in the tree.
bool Eligible(const Collider* c, LayerMask mask) {
    return c->IsActiveAndEnabled() && mask.Contains(c->GetGameObject()->GetLayer());
}

// A layer given by name or index; -1 when it is neither.
int ReadLayer(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        // The range matches the 32 bits of a collision row: 31 is accepted, 32 and -1 give -1.
        return v >= 0 && v < 32 ? static_cast<int>(v) : -1;
    }
    if (j.is_string()) return Layers::NameToLayer(j.get<std::string>());
    return -1;
}

template <class T>
void InsertByAge(std::vector<T*>& list, T* item) {
    // A second registration of the same item changes nothing, which keeps the list free of
    // duplicates.
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    // Instance ids come from a rising counter, so sorting by id is sorting by age. An old collider
    // that is enabled again returns to its old place instead of the end.
    auto at = std::upper_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
        return a->GetInstanceId() < b->GetInstanceId();
    });
    list.insert(at, item);
}

// Colliders per tree leaf; a full rebuild after this many refits keeps the tree tight.
constexpr int kLeafSize = 4;
// A refit keeps the grouping of the last build, so boxes can grow and overlap as colliders drift
// apart; a rebuild groups them anew.
constexpr int kRefitsPerRebuild = 64;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// 0 box, 1 sphere, 2 capsule, 3 a shape type the tree does not know.
int TypeOf(const Collider* c) {
    if (dynamic_cast<const BoxCollider*>(c)) return 0;
    if (dynamic_cast<const SphereCollider*>(c)) return 1;
    if (dynamic_cast<const CapsuleCollider*>(c)) return 2;
    return 3;
}

// The centre and sizes a collider's shape is made from, as bits (a value written again is no
// change; -0 after 0 is). Compared for every collider at every query (they are plain fields,
// written with no signal), so the compare reads the collider's fields alone, field by field.
inline std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Expects type 0, 1 or 2. The default branch casts to a capsule without a check, so an entry of
// type 3 must be skipped before this call.
inline bool SameInputs(const Collider* c, int type, const std::uint32_t in[6]) {
    switch (type) {
        case 0: {
            const auto* b = static_cast<const BoxCollider*>(c);
            return Bits(b->center.x) == in[0] && Bits(b->center.y) == in[1] && Bits(b->center.z) == in[2] &&
                   Bits(b->size.x) == in[3] && Bits(b->size.y) == in[4] && Bits(b->size.z) == in[5];
        }
        case 1: {
            const auto* s = static_cast<const SphereCollider*>(c);
            return Bits(s->center.x) == in[0] && Bits(s->center.y) == in[1] && Bits(s->center.z) == in[2] &&
                   Bits(s->radius) == in[3];
        }
        default: {
            const auto* k = static_cast<const CapsuleCollider*>(c);
            return Bits(k->center.x) == in[0] && Bits(k->center.y) == in[1] && Bits(k->center.z) == in[2] &&
                   Bits(k->radius) == in[3] && Bits(k->height) == in[4];
        }
    }
}

// The slot order must match SameInputs: centre in 0 to 2, then the sizes. A sphere uses slot 3, a
// capsule 3 and 4, a box 3 to 5; unused slots hold zero.
void StoreInputs(const Collider* c, int type, std::uint32_t out[6]) {
    Vec3 center;
    float more[3] = {0, 0, 0};
    switch (type) {
        case 0: {
            const auto* b = static_cast<const BoxCollider*>(c);
            center = b->center;
            more[0] = b->size.x, more[1] = b->size.y, more[2] = b->size.z;
            break;
        }
        case 1: {
            const auto* s = static_cast<const SphereCollider*>(c);
            center = s->center;
            more[0] = s->radius;
            break;
        }
        default: {
            const auto* k = static_cast<const CapsuleCollider*>(c);
            center = k->center;
            more[0] = k->radius, more[1] = k->height;
            break;
        }
    }
    out[0] = Bits(center.x), out[1] = Bits(center.y), out[2] = Bits(center.z);
    out[3] = Bits(more[0]), out[4] = Bits(more[1]), out[5] = Bits(more[2]);
}

// World bounds of a shape, grown by a margin well above the shape tests' rounding, so that
// the tree never drops a collider the exact test would hit. False when they are not finite.
template <class B>
bool ShapeBounds(const ColliderShape& s, B& out) {
    Vec3 lo;
    Vec3 hi;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere: {
            const Vec3 r(s.radius, s.radius, s.radius);
            lo = s.center - r;
            hi = s.center + r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const Vec3 r(s.radius, s.radius, s.radius);
            lo = Vec3::Min(s.segmentA, s.segmentB) - r;
            hi = Vec3::Max(s.segmentA, s.segmentB) + r;
            break;
        }
        case ColliderShape::Kind::Box: {
            // The half axes of the box turned into world space. Adding their absolute parts per
            // world axis gives the half size of the enclosing upright box: half extents of 1
            // turned 45 degrees about y give about 1.414 in x and z and 1 in y.
            const Vec3 ax = s.rotation * Vec3(s.halfExtents.x, 0, 0);
            const Vec3 ay = s.rotation * Vec3(0, s.halfExtents.y, 0);
            const Vec3 az = s.rotation * Vec3(0, 0, s.halfExtents.z);
            const Vec3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                         std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
            lo = s.center - e;
            hi = s.center + e;
            break;
        }
    }
    // The caller puts such a collider among the unbounded ones, which are tested in every query,
    // because a NaN or infinite box would spoil the boxes of its parents.
    if (!Finite(lo) || !Finite(hi)) return false;
    const float big = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y),
                                std::fabs(hi.z)});
    // The margin scales with the largest coordinate, as float rounding does: a box reaching out to
    // 9 is grown by 0.01 on each side.
    const float m = 1e-3f * (1.0f + big);
    out.min = lo - Vec3(m, m, m);
    out.max = hi + Vec3(m, m, m);
    // Adding the margin to a huge finite value can overflow to infinity, so the result is checked
    // again.
    return Finite(out.min) && Finite(out.max);
}

template <class B>
void Grow(B& into, const B& b) {
    into.min = Vec3::Min(into.min, b.min);
    into.max = Vec3::Max(into.max, b.max);
}

// Rounding of the shape tests grows with the size of the query's own coordinates too.
float QuerySlack(const Vec3& p) { return 1e-5f * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }

// A ray (unit direction) against axis-aligned bounds grown by a slack: the slab test, with the
// reciprocals of the direction taken once per ray.
struct RaySlabs {
    Vec3 origin;
    float inverse[3] = {};
    bool along[3] = {};  // direction zero on that axis: the origin must lie within the slab
    float maxDistance = 0;
    float slack = 0;

    RaySlabs(const Vec3& o, const Vec3& u, float maxDist, float s) : origin(o), maxDistance(maxDist), slack(s) {
        for (int i = 0; i < 3; ++i) {
            // Dividing by zero would give infinity, and infinity times a zero offset is NaN. Such
            // an axis is marked instead, and its inverse of 0 is never used by Meets.
            along[i] = u[i] == 0;
            inverse[i] = along[i] ? 0.0f : 1.0f / u[i];
        }
    }

    // True when the ray meets the bounds within [0, maxDistance]; `enter` is where it does.
    template <class B>
    bool Meets(const B& b, float& enter) const {
        // Starting at 0 leaves out what lies behind the origin and makes a ray that starts inside
        // the box enter at 0.
        float tNear = 0;
        float tFar = maxDistance;
        for (int i = 0; i < 3; ++i) {
            const float oi = origin[i];
            const float lo = b.min[i] - slack;
            const float hi = b.max[i] + slack;
            if (along[i]) {
                // A ray parallel to this slab is inside it for its whole length or not at all, so
                // the near and far limits stay unchanged.
                if (oi < lo || oi > hi) return false;
                continue;
            }
            float t1 = (lo - oi) * inverse[i];
            float t2 = (hi - oi) * inverse[i];
            // With a negative direction the ray meets the high side first, so the two distances
            // change places.
            if (t1 > t2) std::swap(t1, t2);
            tNear = std::max(tNear, t1);
            tFar = std::min(tFar, t2);
            // The ray must be inside all three slabs at once. If x spans 2 to 5 and y spans 6 to
            // 8, near becomes 6 and far stays 5, so the box is missed.
            if (tNear > tFar) return false;
        }
        enter = tNear;
        return true;
    }
    template <class B>
    bool Meets(const B& b) const {
        float enter = 0;
        return Meets(b, enter);
    }
};

template <class B>
float SqrDistanceToBounds(const Vec3& p, const B& b) {
    float d = 0;
    for (int i = 0; i < 3; ++i) {
        // The gap on this axis, or zero when the point lies between the two sides; a point inside
        // the box therefore gets a distance of 0.
        const float v = p[i] < b.min[i] ? b.min[i] - p[i] : (p[i] > b.max[i] ? p[i] - b.max[i] : 0.0f);
        d += v * v;
    }
    return d;
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}


// The entries to test, in age order: the unbounded ones and those of every leaf whose bounds,
// and whose own bounds, `meets` accepts; the tree is walked left child first.
template <class Node, class Entry, class Meets>
void CollectCandidates(const std::vector<Node>& nodes, const std::vector<int>& order, const std::vector<Entry>& entries,
                       const std::vector<int>& unbounded, std::vector<int>& stack, std::vector<int>& out, Meets meets) {
    // Unbounded entries have no place in the tree, so they go in first whatever the query is.
    out.assign(unbounded.begin(), unbounded.end());
    if (!nodes.empty()) {
        // Node 0 is the root, because BuildNode adds a parent before its children.
        stack.assign(1, 0);
        while (!stack.empty()) {
            const Node& node = nodes[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            if (!meets(node.bounds)) continue;
            if (node.left >= 0) {
                // The right child goes on first so that the left one is popped first.
                stack.push_back(node.right);
                stack.push_back(node.left);
                continue;
            }
            for (int k = node.first; k < node.first + node.count; ++k) {
                const int e = order[static_cast<std::size_t>(k)];
                // A leaf's box covers up to four colliders, so each one's own box is tested too
                // before the costlier shape test.
                if (meets(entries[static_cast<std::size_t>(e)].bounds)) out.push_back(e);
            }
        }
    }
    // The tree yields indices by position in space. Sorting them restores age order, which
    // RayCastAll needs for ties and OverlapSphere for its result.
    std::sort(out.begin(), out.end());
}

}  // namespace

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() { collides_.fill(0xFFFFFFFFu); }

bool PhysicsWorld::LoadSettings(Resources& resources) {
    const TextAsset* text = resources.Load<TextAsset>(kSettingsName);
    // Missing settings are not an error: the defaults stand and the load counts as a success.
    if (!text) return true;
    const std::optional<nlohmann::json> parsed = ParseObject(text->Text());
    if (!parsed) {
        Log::Error(std::string(kSettingsName) + " is not a JSON object; default physics settings used.");
        return false;
    }
    const nlohmann::json& j = *parsed;
    bool ok = true;
    // Copies a list of exactly `count` numbers to `out`. A missing key is fine and leaves `out`
    // alone. The elements are all checked before the first is written, so a bad list never leaves
    // a half-read vector.
    auto numbers = [&j](const char* key, std::size_t count, float* out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_array() || it->size() != count) return false;
        for (const auto& v : *it)
            if (!v.is_number()) return false;
        for (std::size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
        return true;
    };
    // Filled with the current value first, so a missing key writes the same gravity back.
    float g[3] = {gravity.x, gravity.y, gravity.z};
    if (numbers("gravity", 3, g)) {
        gravity = Vec3(g[0], g[1], g[2]);
    } else {
        Log::Error(std::string(kSettingsName) + ": \"gravity\" needs three numbers; default kept.");
        ok = false;
    }
    float g2[2] = {gravity2D.x, gravity2D.y};
    if (numbers("gravity2D", 2, g2)) {
        gravity2D = Vec2(g2[0], g2[1]);
    } else {
        Log::Error(std::string(kSettingsName) + ": \"gravity2D\" needs two numbers; default kept.");
        ok = false;
    }
    if (auto it = j.find("ignore"); it != j.end()) {
        if (!it->is_array()) {
            Log::Error(std::string(kSettingsName) + ": \"ignore\" needs a list of layer pairs.");
            // The gravity values read above stay in force; only the layer pairs are lost.
            return false;
        }
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2) {
                Log::Error(std::string(kSettingsName) + ": an \"ignore\" entry is not a pair of layers.");
                ok = false;
                continue;
            }
            const int a = ReadLayer(pair[0]);
            const int b = ReadLayer(pair[1]);
            // An unknown layer name costs just this pair and leaves `ok` alone, while an entry
            // that is not a pair makes the load report failure.
            if (a < 0 || b < 0) {
                Log::Warning(std::string(kSettingsName) + ": unknown layer in ignore pair " + pair.dump() + "; skipped.");
                continue;
            }
            SetLayersCollide(a, b, false);
        }
    }
    return ok;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Also guards the shift and the array index below. Layers out of range count as not colliding.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // Bit b of row a says whether layers a and b collide.
    return (collides_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("Layer collision change ignored: layers must be 0 to 31.");
        return;
    }
    // Changes one bit of one row. It is called for both orders, so for layers 2 and 5 bit 5 of row
    // 2 and bit 2 of row 5 change together and the argument order of LayersCollide does not
    // matter.
    auto set = [this, collide](int row, int bit) {
        auto& r = collides_[static_cast<std::size_t>(row)];
        r = collide ? (r | (1u << bit)) : (r & ~(1u << bit));
    };
    set(a, b);
    set(b, a);
}

void PhysicsWorld::Register(Collider* collider) {
    InsertByAge(colliders_, collider);
    // Only marks the tree as outdated. Many registrations in a row then cost one rebuild, at the
    // next query that uses the tree.
    collidersChanged_ = true;
}

void PhysicsWorld::Unregister(Collider* collider) {
    Remove(colliders_, collider);
    // The entries hold plain pointers to colliders, so without this mark the next query could read
    // one that has gone.
    collidersChanged_ = true;
}
// Bodies are only listed for Step and are not in the tree, so they need no such mark.
void PhysicsWorld::Register(Rigidbody* body) { InsertByAge(bodies_, body); }
void PhysicsWorld::Unregister(Rigidbody* body) { Remove(bodies_, body); }
void PhysicsWorld::Register(Rigidbody2D* body) { InsertByAge(bodies2D_, body); }
void PhysicsWorld::Unregister(Rigidbody2D* body) { Remove(bodies2D_, body); }

// --- Broad phase ---

void PhysicsWorld::SyncBroadPhase() const {
    // Read before any shape is refreshed, so a change counted during the refresh is noticed by the
    // next call.
    const std::uint64_t changes = Transform::ChangeCount();
    if (collidersChanged_) {
        // Rebuilt from nothing, with entry i standing for colliders_[i]; the queries rely on the
        // two sharing one order.
        entries_.assign(colliders_.size(), Entry{});
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            Entry& e = entries_[i];
            e.collider = colliders_[i];
            e.type = TypeOf(e.collider);
            // A shape of unknown type stores no shape pointer. The refresh loop below skips it for
            // that reason, and ray tests go through the collider's own RayCast.
            if (e.type == 3) continue;
            StoreInputs(e.collider, e.type, e.inputs);
            // Points at the shape the collider keeps, so a later refresh by the collider is seen
            // through the same pointer. The serial is read after this call, when it belongs to the
            // refreshed shape.
            e.shape = &e.collider->WorldShape();
            e.serial = e.collider->WorldShapeSerial();
            e.version = e.collider->GetTransform()->WorldVersion();
            e.bounded = ShapeBounds(*e.shape, e.bounds);
        }
        BuildTree();
        collidersChanged_ = false;
        transformChanges_ = changes;
        return;
    }
    // With no transform changed anywhere, only a collider's own centre or sizes (plain fields)
    // can have moved its shape: that check reads the collider alone. Otherwise a collider whose
    // transform kept its world version has the shape its bounds were taken from.
    const bool transformsMoved = changes != transformChanges_;
    transformChanges_ = changes;
    bool moved = false;
    bool boundsLost = false;
    for (Entry& e : entries_) {
        if (!e.shape) continue;
        Collider* c = e.collider;
        const bool resized = !SameInputs(c, e.type, e.inputs);
        // The cheap way out for a collider at rest. If some other object moved, only the world
        // version is compared; if its own size changed, the entry goes on even when no transform
        // moved.
        if (!resized && (!transformsMoved || c->GetTransform()->WorldVersion() == e.version)) continue;
        if (resized) StoreInputs(c, e.type, e.inputs);
        // Called for its effect, not its result: it brings the shape behind e.shape and its serial
        // up to date.
        c->WorldShape();
        e.version = c->GetTransform()->WorldVersion();
        // The same serial means the shape is the one the bounds were taken from, so the tree needs
        // no change for this entry.
        if (c->WorldShapeSerial() == e.serial) continue;
        e.serial = c->WorldShapeSerial();
        const bool wasBounded = e.bounded;
        e.bounded = ShapeBounds(*e.shape, e.bounds);
        // Set when an entry becomes unbounded and also when it becomes bounded again. Either way
        // it must move between order_ and unbounded_, which a refit cannot do.
        boundsLost = boundsLost || wasBounded != e.bounded;
        moved = true;
        // Marks the path from the leaf to the root, and stops at a node already marked because its
        // ancestors are marked as well. An unbounded entry has leaf -1 and marks nothing.
        for (int n = e.leaf; n >= 0 && !nodes_[static_cast<std::size_t>(n)].dirty;
             n = nodes_[static_cast<std::size_t>(n)].parent)
            nodes_[static_cast<std::size_t>(n)].dirty = true;
    }
    if (!moved) return;
    // After a build, 63 syncs with movement refit the tree and the 64th builds it again. Syncs in
    // which nothing moved are not counted.
    if (boundsLost || ++refits_ >= kRefitsPerRebuild)
        BuildTree();
    else
        RefitDirty();
}

// Sorts the entries into bounded and unbounded ones and builds the nodes over the bounded ones. It
// reads the bounds kept in entries_, so those must be current.
void PhysicsWorld::BuildTree() const {
    refits_ = 0;
    nodes_.clear();
    order_.clear();
    unbounded_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Clears the link of the previous tree; BuildNode sets it again for the entries it places
        // in a leaf.
        entries_[i].leaf = -1;
        (entries_[i].bounded ? order_ : unbounded_).push_back(static_cast<int>(i));
    }
    // With no bounded entry nodes_ stays empty, and the queries check for that before they read
    // the root.
    if (!order_.empty()) BuildNode(0, static_cast<int>(order_.size()), -1);
}

// Builds the subtree over order_[first, first + count) and returns its node index; count must be
// at least 1. A node is added before its children, so a parent's index is always the lower one,
// which RefitDirty depends on.
int PhysicsWorld::BuildNode(int first, int count, int parent) const {
    // Nodes are reached by index, not by reference, because the recursive calls add to nodes_ and
    // may move its storage.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(Node{});
    nodes_.back().parent = parent;
    Bounds bounds = entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(first)])].bounds;
    // Min plus max is twice the centre. Leaving out the halving changes neither the order along an
    // axis nor which axis is widest.
    Bounds centres{bounds.min + bounds.max, bounds.min + bounds.max};
    for (int k = first + 1; k < first + count; ++k) {
        const Bounds& b = entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])].bounds;
        Grow(bounds, b);
        const Vec3 c = b.min + b.max;
        Grow(centres, Bounds{c, c});
    }
    nodes_[static_cast<std::size_t>(index)].bounds = bounds;
    if (count <= kLeafSize) {
        nodes_[static_cast<std::size_t>(index)].first = first;
        nodes_[static_cast<std::size_t>(index)].count = count;
        // The link back from entry to leaf, which lets SyncBroadPhase mark the right path when a
        // collider moves.
        for (int k = first; k < first + count; ++k)
            entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])].leaf = index;
        return index;
    }
    // Split at the median along the widest spread of centres.
    const Vec3 spread = centres.max - centres.min;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // A split needs at least 5 entries, so neither side is empty: 5 become 2 and 3, and 9 become 4
    // and 5.
    const int half = count / 2;
    const auto begin = order_.begin() + first;
    std::nth_element(begin, begin + half, begin + count, [this, axis](int a, int b) {
        const Bounds& ba = entries_[static_cast<std::size_t>(a)].bounds;
        const Bounds& bb = entries_[static_cast<std::size_t>(b)].bounds;
        const float ca = ba.min[axis] + ba.max[axis];
        const float cb = bb.min[axis] + bb.max[axis];
        // Equal centres are ordered by index, so the split is the same for the same input, even
        // with many colliders on one spot. Splitting by count, not by position, also ends the
        // recursion in that case.
        return ca < cb || (ca == cb && a < b);
    });
    // nth_element reorders only this node's own part of order_, and each child gets its half of
    // that part, so the ranges of finished nodes stay valid.
    const int left = BuildNode(first, half, index);
    const int right = BuildNode(first + half, count - half, index);
    nodes_[static_cast<std::size_t>(index)].left = left;
    nodes_[static_cast<std::size_t>(index)].right = right;
    return index;
}

// Recomputes the boxes of marked nodes and clears the marks; the structure of the tree stays as it
// was.
void PhysicsWorld::RefitDirty() const {
    // Children come after their parent, so walking backwards meets them first.
    for (std::size_t n = nodes_.size(); n-- > 0;) {
        Node& node = nodes_[n];
        if (!node.dirty) continue;
        node.dirty = false;
        if (node.left < 0) {
            // Starts over from the first entry instead of growing the old box, so a box can shrink
            // again when its colliders come closer.
            node.bounds = entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(node.first)])].bounds;
            for (int k = node.first + 1; k < node.first + node.count; ++k)
                Grow(node.bounds, entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])].bounds);
        } else {
            node.bounds = nodes_[static_cast<std::size_t>(node.left)].bounds;
            Grow(node.bounds, nodes_[static_cast<std::size_t>(node.right)].bounds);
        }
    }
}

// Fills candidates_ and expects SyncBroadPhase to have run. The direction must have length 1, or
// the distances in the tree would not be in the units of maxDistance.
void PhysicsWorld::RayCandidates(const Vec3& origin, const Vec3& unit, float maxDistance) const {
    const RaySlabs ray(origin, unit, maxDistance, QuerySlack(origin));
    CollectCandidates(nodes_, order_, entries_, unbounded_, stack_, candidates_,
                      [&ray](const Bounds& b) { return ray.Meets(b); });
}

void PhysicsWorld::SphereCandidates(const Vec3& center, float radius) const {
    // The radius is grown by the slack, so that rounding does not drop a collider that just
    // touches: a radius of 2 around (100, 0, 0) becomes 2.001, and boxes within 4.004 squared are
    // kept.
    const float grown = radius + QuerySlack(center);
    const float r2 = grown * grown;
    CollectCandidates(nodes_, order_, entries_, unbounded_, stack_, candidates_,
                      [&](const Bounds& b) { return SqrDistanceToBounds(center, b) <= r2; });
}

// --- Queries ---
// Each walks the colliders to test in age order, the broad phase's candidates or all of them,
// so that ties and orders come out as from testing every collider.

std::optional<SurfaceHit> PhysicsWorld::EntryHit(const Entry& e, const Vec3& origin, const Vec3& direction,
                                                 const Vec3& unit, float maxDistance) const {
    // The kept shape is the one Collider::RayCast would make; the unit is its own, too.
    return e.shape ? Collider::RayCastShape(*e.shape, origin, unit, maxDistance)
                   : e.collider->RayCast(origin, direction, maxDistance);
}

// Finds the nearest hit without collecting candidates: each hit found shortens the range still
// worth searching. Expects a synced tree and a `unit` that is `direction` scaled to length 1.
std::optional<RayHit> PhysicsWorld::NearestHit(const Vec3& origin, const Vec3& direction, const Vec3& unit,
                                               float maxDistance, LayerMask mask) const {
    std::optional<RayHit> best;
    int bestEntry = -1;
    // Strictly nearer wins; an equal distance goes to the older collider (the lower entry), as
    // when every collider is tested in age order.
    auto test = [&](int index) {
        const Entry& e = entries_[static_cast<std::size_t>(index)];
        Collider* c = e.collider;
        if (!Eligible(c, mask)) return;
        const auto hit = EntryHit(e, origin, direction, unit, maxDistance);
        // The tree is walked by distance, not by age, so the index has to be compared as well: if
        // entries 7 and 3 are both hit at 5.0, entry 3 wins whichever is tested first.
        if (hit && (!best || hit->distance < best->distance || (hit->distance == best->distance && index < bestEntry))) {
            best = RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance};
            bestEntry = index;
        }
    };
    // These are in no node, so they are tested without any pruning. A hit among them already
    // limits the walk below.
    for (int index : unbounded_) test(index);
    if (nodes_.empty()) return best;
    const RaySlabs ray(origin, unit, maxDistance, QuerySlack(origin));
    // Nearest branch first; a branch the ray enters beyond the best hit cannot hold a nearer one.
    auto beyond = [&best](float enter) { return best && enter > best->distance; };
    nearStack_.clear();
    float enter = 0;
    if (ray.Meets(nodes_[0].bounds, enter)) nearStack_.emplace_back(0, enter);
    while (!nearStack_.empty()) {
        const auto [index, at] = nearStack_.back();
        nearStack_.pop_back();
        // Checked again here because a nearer hit may have been found since this node was pushed.
        // A node entered exactly at the best distance is still searched, since it may hold an
        // older collider at the same distance.
        if (beyond(at)) continue;
        const Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.left < 0) {
            for (int k = node.first; k < node.first + node.count; ++k) {
                const int e = order_[static_cast<std::size_t>(k)];
                // The box test also gives the entry distance, so a collider whose box starts
                // beyond the best hit skips the shape test.
                if (ray.Meets(entries_[static_cast<std::size_t>(e)].bounds, enter) && !beyond(enter)) test(e);
            }
            continue;
        }
        float enterLeft = 0;
        float enterRight = 0;
        const bool left = ray.Meets(nodes_[static_cast<std::size_t>(node.left)].bounds, enterLeft);
        const bool right = ray.Meets(nodes_[static_cast<std::size_t>(node.right)].bounds, enterRight);
        if (left && right) {
            // The farther child is pushed first, so the nearer one is popped first. With entries
            // at 2 and 7, a hit at 5 in the nearer child lets the other be dropped unopened.
            const bool leftFirst = enterLeft <= enterRight;
            nearStack_.emplace_back(leftFirst ? node.right : node.left, leftFirst ? enterRight : enterLeft);
            nearStack_.emplace_back(leftFirst ? node.left : node.right, leftFirst ? enterLeft : enterRight);
        } else if (left) {
            nearStack_.emplace_back(node.left, enterLeft);
        } else if (right) {
            nearStack_.emplace_back(node.right, enterRight);
        }
    }
    return best;
}

std::optional<RayHit> PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask) const {
    const float len = direction.Magnitude();
    // The tree needs a usable direction, a finite origin and a distance that is not negative; NaN
    // fails these comparisons too. Other input goes to the plain scan below, where each collider's
    // own RayCast decides what it means.
    if (broadPhase && len > 1e-6f && std::isfinite(len) && Finite(origin) && maxDistance >= 0) {
        SyncBroadPhase();
        return NearestHit(origin, direction, direction / len, maxDistance, mask);
    }
    std::optional<RayHit> best;
    for (Collider* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const auto hit = c->RayCast(origin, direction, maxDistance);
        // Strictly nearer only: on a tie the older collider, met first, stays.
        if (hit && (!best || hit->distance < best->distance))
            best = RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance};
    }
    return best;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             LayerMask mask) const {
    std::vector<RayHit> hits;
    // Serves the plain scan only; the branch with the tree uses EntryHit and the kept shapes.
    auto test = [&](Collider* c) {
        if (!Eligible(c, mask)) return;
        if (const auto hit = c->RayCast(origin, direction, maxDistance))
            hits.push_back(RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance});
    };
    const float len = direction.Magnitude();
    if (broadPhase && len > 1e-6f && std::isfinite(len) && Finite(origin) && maxDistance >= 0) {
        SyncBroadPhase();
        const Vec3 unit = direction / len;
        // All hits are wanted, so nothing can be pruned by distance and the full candidate list is
        // used.
        RayCandidates(origin, unit, maxDistance);
        for (int index : candidates_) {
            const Entry& e = entries_[static_cast<std::size_t>(index)];
            Collider* c = e.collider;
            if (!Eligible(c, mask)) continue;
            if (const auto hit = EntryHit(e, origin, direction, unit, maxDistance))
                hits.push_back(RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance});
        }
    } else {
        for (Collider* c : colliders_) test(c);
    }
    // Hits were added in age order, and a stable sort keeps that order among equal distances.
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// Returns the colliders in age order, not by distance, both with the tree and without it.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    std::vector<Collider*> out;
    if (broadPhase && radius >= 0 && Finite(center)) {
        SyncBroadPhase();
        SphereCandidates(center, radius);
        for (int e : candidates_) {
            Collider* c = entries_[static_cast<std::size_t>(e)].collider;
            // A candidate only has a box near the sphere; the shape itself decides.
            if (Eligible(c, mask) && c->OverlapsSphere(center, radius)) out.push_back(c);
        }
        return out;
    }
    for (Collider* c : colliders_)
        if (Eligible(c, mask) && c->OverlapsSphere(center, radius)) out.push_back(c);
    return out;
}

void PhysicsWorld::Step(float dt) {
    // The negated test also turns away a NaN step.
    if (!(dt > 0)) return;
    // Handlers of collision events may enable, disable or destroy bodies: walk a snapshot.
    const std::vector<Handle<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const auto& h : bodies)
        if (Rigidbody* b = h.Get(); b && b->IsActiveAndEnabled()) b->FixedStep(*this, dt);
    // Taken after the 3D bodies have stepped, so it already reflects what their collision handlers
    // enabled or disabled.
    const std::vector<Handle<Rigidbody2D>> bodies2D(bodies2D_.begin(), bodies2D_.end());
    for (const auto& h : bodies2D)
        if (Rigidbody2D* b = h.Get(); b && b->IsActiveAndEnabled()) b->FixedStep(*this, dt);
}

void PhysicsWorld::SendCollisionEnter(GameObject* object, const Collision& collision) {
    if (!object || !object->ActiveInHierarchy()) return;
    // A handler may add or remove components, so the call list is copied first. A component added
    // during the event does not receive it.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->Components()) receivers.emplace_back(c.get());
    for (const auto& h : receivers) {
        // Asked again before each call: once a handler switches the object off, the remaining
        // components are not told.
        if (!object->ActiveInHierarchy()) return;
        Component* c = h.Get();
        if (!c || c->IsPendingDestroy()) continue;
        // Caught per component, so one failing handler is logged and the next ones still run.
        // Exceptions not derived from std::exception pass through.
        try {
            c->OnCollisionEnter(collision);
        } catch (const std::exception& e) {
            Log::Exception("OnCollisionEnter of " + c->GetType().shortName + " on '" + object->GetName() +
                           "' failed: " + e.what());
        }
    }
}

// --- Physics ---

PhysicsWorld* Physics::Current() {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    // Logged on each call without a world. The callers then return an empty result or a default,
    // and the setters do nothing.
    if (!world) Log::Error("Physics needs a running engine; the query finds nothing.");
    return world;
}

LayerMask Physics::DefaultMask() {
    const int noRays = Layers::NameToLayer("NoRays");
    // A project without a layer of that name gets the full mask.
    return noRays < 0 ? LayerMask::All() : LayerMask::AllExcept(noRays);
}

std::optional<RayHit> Physics::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->RayCast(origin, direction, maxDistance, mask) : std::nullopt;
}

std::vector<RayHit> Physics::RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->RayCastAll(origin, direction, maxDistance, mask) : std::vector<RayHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->OverlapSphere(center, radius, mask) : std::vector<Collider*>{};
}

Vec3 Physics::Gravity() {
    const PhysicsWorld* w = Current();
    // Without a world the answer is this constant, whatever was set earlier.
    return w ? w->gravity : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vec3& gravity) {
    if (PhysicsWorld* w = Current()) w->gravity = gravity;
}

Vec2 Physics::Gravity2D() {
    const PhysicsWorld* w = Current();
    return w ? w->gravity2D : Vec2(0.0f, -9.81f);
}

void Physics::SetGravity2D(const Vec2& gravity) {
    if (PhysicsWorld* w = Current()) w->gravity2D = gravity;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores what collides, so the flag is turned round here and again in the getter.
    if (PhysicsWorld* w = Current()) w->SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    const PhysicsWorld* w = Current();
    // Layers out of range do not collide, so they are reported as ignored; without a world the
    // answer is false.
    return w ? !w->LayersCollide(a, b) : false;
}

}  // namespace engine
