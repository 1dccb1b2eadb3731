// The physics' broad phase against testing every collider: over random scenes that move,
// change, turn off and lose colliders between queries, every ray cast and sphere overlap must
// give exactly the same colliders, in the same order, at the same distances and points. Also
// what the broad phase rests on: transforms' world versions and colliders' kept world shapes.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/support/EngineFixture.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::PhysicsWorld;
using engine::RayHit;
using engine::SphereCollider;
using engine::Vec3;

namespace {

// A random scene and random queries on it, compared between the broad phase and every collider.
class Scene {
public:
    // The one seeded generator drives the scene, the later changes and the queries, so a seed
    // repeats a whole run. Adding, removing or reordering a draw anywhere shifts everything drawn
    // after it.
    Scene(engine::Engine& eng, std::uint64_t seed) : eng_(eng), random_(seed) {
        world_ = eng.GetService<PhysicsWorld>();
        for (int i = 0; i < 12; ++i) parents_.push_back(GameObject::Create("Parent" + std::to_string(i)));
        // Parents get their poses before any collider exists, so colliders added under them start
        // below a turned, scaled and sometimes mirrored transform.
        for (GameObject* p : parents_) Place(p);
        const int count = random_.RangeInt(40, 160);
        for (int i = 0; i < count; ++i) Add();
        // Two equal colliders at one place: ties go to the older. Kept out of the changes.
        for (int i = 0; i < 3; ++i) {
            GameObject* a = Add();
            // Add() has just pushed this object, so popping the back takes out exactly that one.
            // Pick() can then never choose a twin, and no resize, toggle or destroy can make the
            // pair unequal.
            objects_.pop_back();
            twins_.push_back(a);
            // Both twins hang under the same parent, or both under none. With equal local poses
            // they therefore share a world pose, and moving that parent moves them together and
            // keeps the tie.
            GameObject* b = GameObject::Create("Twin" + std::to_string(i), a->GetParent());
            auto* t = b->GetTransform();
            t->SetLocalPosition(a->GetTransform()->GetLocalPosition());
            t->SetLocalRotation(a->GetTransform()->GetLocalRotation());
            t->SetLocalScale(a->GetTransform()->GetLocalScale());
            // The branches cover the three collider types that Add() can attach. A new type there
            // needs a branch here, or its twin would have no collider and give no tie.
            if (auto* box = a->GetComponent<BoxCollider>()) {
                auto* c = b->AddComponent<BoxCollider>();
                c->center = box->center;
                c->size = box->size;
            } else if (auto* s = a->GetComponent<SphereCollider>()) {
                auto* c = b->AddComponent<SphereCollider>();
                c->center = s->center;
                c->radius = s->radius;
            } else if (auto* k = a->GetComponent<CapsuleCollider>()) {
                auto* c = b->AddComponent<CapsuleCollider>();
                c->center = k->center;
                c->radius = k->radius;
                c->height = k->height;
            }
            twins_.push_back(b);
        }
    }

    // Moves, turns, rescales, resizes, disables, deactivates, re-layers, destroys and adds.
    void Change() {
        // Picks are independent, so one object may be chosen more than once in a loop. For the
        // toggles below, two picks of the same object cancel out.
        for (int i = 0; i < 8; ++i) Place(objects_[Pick()]);
        Place(parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))]);
        for (int i = 0; i < 6; ++i) Resize(objects_[Pick()]);
        for (int i = 0; i < 5; ++i) {
            GameObject* o = objects_[Pick()];
            // Asking for the base type finds whichever of the three colliders the object carries.
            if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(!c->IsEnabled());
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* o = objects_[Pick()];
            // This flips the object's own flag. Colliders are only ever placed under the objects
            // in parents_, which are never deactivated, so the flip affects that one collider.
            o->SetActive(!o->ActiveSelf());
        }
        for (int i = 0; i < 4; ++i) objects_[Pick()]->SetLayer(random_.RangeInt(0, 4));
        for (int i = 0; i < 3; ++i) {
            const std::size_t k = Pick();
            // The object is erased from objects_ at once, so later picks cannot change it,
            // although it still takes part in queries until the frame ends. The erase comes last
            // because the two lines before it still use index k.
            eng_.GetWorld().Destroy(objects_[k]);
            pending_.push_back(objects_[k]);
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(k));
        }
        // Four are added for three destroyed, so each call leaves objects_ one longer. That keeps
        // Pick(), which needs a non-empty list, valid for any number of rounds.
        for (int i = 0; i < 4; ++i) Add();
        // A parent reparented elsewhere moves its whole subtree.
        GameObject* p = parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))];
        GameObject* to = parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))];
        // Only a parent that is itself a root may receive p. A root has no ancestors, so p cannot
        // be above it and no cycle can form. Since p may already have children, chains of parents
        // can still grow deeper over the rounds.
        if (to != p && !to->GetTransform()->GetParent()) p->SetParent(random_.Value01() < 0.5f ? to : nullptr);
    }

    // Changes only collider centres and sizes: no transform moves.
    void ResizeOnly() {
        // With no transform touched, the transforms' change count gives no hint that anything
        // happened. An answer resting on that count alone would use old shapes here.
        for (int i = 0; i < 6; ++i) Resize(objects_[Pick()]);
    }

    // Moves or resizes one collider, or moves one parent, then lets other code read some
    // colliders' shapes (so that their kept shapes are already new when the physics looks).
    void NudgeOne() {
        // The odds are 40% to move a collider, 30% to resize one and 30% to move a parent. The
        // last can shift many colliders through a single transform.
        const float r = random_.Value01();
        if (r < 0.4f)
            Place(objects_[Pick()]);
        else if (r < 0.7f)
            Resize(objects_[Pick()]);
        else
            Place(parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))]);
        // These picks are independent of the change above, so the shapes read may or may not
        // include the changed one. Over many nudges both situations come up.
        for (int i = 0; i < 3; ++i)
            if (auto* c = objects_[Pick()]->GetComponent<Collider>()) (void)c->ClosestPoint(Vec3::Zero());
    }

    // Ends the frame: the colliders destroyed so far leave.
    void EndFrame() {
        // Stepping the engine by one frame is what completes the pending destructions, so the
        // colliders leave between two comparisons and not in the middle of one.
        eng_.Step(1.0f / 60);
        pending_.clear();
    }

    // The first difference over `count` rays and spheres; empty when all agree.
    std::string Compare(int count) {
        for (int q = 0; q < count; ++q) {
            // Each query's values are drawn once and kept in locals, so both modes are asked the
            // very same question. Drawing again for the second pass would compare unrelated rays.
            const Vec3 origin = RandomOrigin();
            const Vec3 direction = RandomDirection(origin);
            const float maxDistance = RandomMaxDistance();
            const LayerMask mask = RandomMask();
            // The broad phase answers first, while the scene is just as the last change left it.
            // If the full test ran first, shapes it brought up to date could hide stale ones from
            // the broad phase.
            const auto fast = world_->RayCast(origin, direction, maxDistance, mask);
            const auto fastAll = world_->RayCastAll(origin, direction, maxDistance, mask);
            const Vec3 center = RandomOrigin();
            // One radius in ten is exactly zero, which reduces the sphere to a point. A continuous
            // range would almost never give that value.
            const float radius = random_.Value01() < 0.1f ? 0.0f : random_.RangeFloat(0, 8);
            const auto fastOverlap = world_->OverlapSphere(center, radius, mask);
            // The flag is the only difference between the two sets of calls. It is set back before
            // the first return below, so an early exit never leaves the world in the slow mode for
            // the next call.
            world_->broadPhase = false;
            const auto slow = world_->RayCast(origin, direction, maxDistance, mask);
            const auto slowAll = world_->RayCastAll(origin, direction, maxDistance, mask);
            const auto slowOverlap = world_->OverlapSphere(center, radius, mask);
            world_->broadPhase = true;

            std::ostringstream where;
            where << "query " << q << ": ray from (" << origin.x << ", " << origin.y << ", " << origin.z << ") along ("
                  << direction.x << ", " << direction.y << ", " << direction.z << ") up to " << maxDistance;
            // Checked before either result is dereferenced. After this, a present fast hit means a
            // present slow one.
            if (fast.has_value() != slow.has_value()) return where.str() + ": one finds a hit, the other none";
            if (fast && !Same(*fast, *slow)) return where.str() + ": nearest hit differs";
            // Equal sizes are settled first, so the loop below can index both lists with one
            // counter.
            if (fastAll.size() != slowAll.size()) return where.str() + ": hit counts differ";
            for (std::size_t i = 0; i < fastAll.size(); ++i)
                if (!Same(fastAll[i], slowAll[i])) return where.str() + ": hit " + std::to_string(i) + " differs";
            // Comparing the lists whole also compares their order, so the same colliders in
            // another order count as a difference.
            if (fastOverlap != slowOverlap)
                return "query " + std::to_string(q) + ": sphere overlaps differ (" + std::to_string(fastOverlap.size()) +
                       " against " + std::to_string(slowOverlap.size()) + ")";
            // By this point both modes agree, so counting either one's results gives the same
            // totals.
            hits_ += static_cast<int>(slowAll.size());
            overlaps_ += static_cast<int>(slowOverlap.size());
            // Adds one for each neighbouring pair at exactly the same distance: distances 3, 3, 5
            // add one, and 3, 3, 3 add two. Starting at 1 makes empty and single-hit lists add
            // nothing.
            for (std::size_t i = 1; i < slowAll.size(); ++i) ties_ += slowAll[i - 1].distance == slowAll[i].distance;
        }
        return {};
    }

    // These totals run on over every Compare() call of the scene and are never reset, so the test
    // can check them once at its end.
    int hits() const { return hits_; }
    int overlaps() const { return overlaps_; }
    int ties() const { return ties_; }

private:
    static bool Same(const RayHit& a, const RayHit& b) {
        // Distances are compared with no tolerance, since both modes are expected to run the same
        // arithmetic on the same shapes. A rounding difference is reported as a failure.
        return a.collider.Get() == b.collider.Get() && a.object.Get() == b.object.Get() && a.point == b.point &&
               a.normal == b.normal && a.distance == b.distance;
    }

    // The result is used directly as an index, so RangeInt's upper bound must be exclusive: 40
    // objects give 0 to 39. The list must not be empty.
    std::size_t Pick() { return static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(objects_.size()))); }

    // Gives a point in a cube centred on the origin and not in a ball: an extent of 20 allows each
    // axis -20 to 20, so corners lie further out than 20.
    Vec3 RandomPoint(float extent) {
        return {random_.RangeFloat(-extent, extent), random_.RangeFloat(-extent, extent),
                random_.RangeFloat(-extent, extent)};
    }

    // The pose is local. For a child, the world place also takes in its parents' moves, turns and
    // scales, so colliders can land outside the 20-unit cube.
    void Place(GameObject* o) {
        auto* t = o->GetTransform();
        t->SetLocalPosition(RandomPoint(20));
        t->SetLocalEulerAngles({random_.RangeFloat(0, 360), random_.RangeFloat(0, 360), random_.RangeFloat(0, 360)});
        const float u = random_.RangeFloat(0.3f, 2.5f);
        // Half of the scales are uniform, four in ten differ per axis, and one in ten is mirrored
        // by a negative x. Shapes under turned parents thus meet uneven and flipped scales too.
        const float r = random_.Value01();
        if (r < 0.5f)
            t->SetLocalScale(Vec3::One() * u);
        else if (r < 0.9f)
            t->SetLocalScale({random_.RangeFloat(0.3f, 3), random_.RangeFloat(0.3f, 3), random_.RangeFloat(0.3f, 3)});
        else
            t->SetLocalScale({-u, u, u});
    }

    // Relies on the object carrying one collider; the first matching branch ends the search. An
    // object with none is left as it is.
    void Resize(GameObject* o) {
        if (auto* box = o->GetComponent<BoxCollider>()) {
            box->center = RandomPoint(1);
            box->size = {random_.RangeFloat(0.1f, 4), random_.RangeFloat(0.1f, 4), random_.RangeFloat(0.1f, 4)};
        } else if (auto* s = o->GetComponent<SphereCollider>()) {
            s->center = RandomPoint(1);
            s->radius = random_.RangeFloat(0.1f, 2);
        } else if (auto* k = o->GetComponent<CapsuleCollider>()) {
            k->center = RandomPoint(1);
            k->radius = random_.RangeFloat(0.1f, 1.5f);
            // Height and radius are drawn apart, so a capsule can be shorter than its own
            // diameter, for example radius 1 with height 0.5. Both modes must treat such a capsule
            // alike.
            k->height = random_.RangeFloat(0.1f, 5);
        }
    }

    GameObject* Add() {
        // About three in ten colliders go under a random parent and the rest are roots, so moving
        // a parent touches some colliders and leaves others in place.
        GameObject* parent = random_.Value01() < 0.3f
                                 ? parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))]
                                 : nullptr;
        GameObject* o = GameObject::Create("Collider" + std::to_string(++made_), parent);
        Place(o);
        // Seven in ten land on layer 0 and the rest on layers 1 to 3. RandomMask() draws from the
        // same layers 0 to 3, so its masks do separate colliders.
        o->SetLayer(random_.Value01() < 0.7f ? 0 : random_.RangeInt(1, 4));
        // Draws 0, 1 or 2 with equal odds, so the default branch is the capsule's third and not a
        // rare fallback.
        switch (random_.RangeInt(0, 3)) {
            case 0: o->AddComponent<BoxCollider>(); break;
            case 1: o->AddComponent<SphereCollider>(); break;
            default: o->AddComponent<CapsuleCollider>(); break;
        }
        // Must follow AddComponent, because Resize() finds the collider to size by looking it up
        // on the object.
        Resize(o);
        objects_.push_back(o);
        return o;
    }

    Vec3 RandomOrigin() {
        // Some from inside colliders, some from the field, some from afar.
        const float r = random_.Value01();
        // This is the object's position, not its collider's centre, which Resize() offsets by up
        // to 1 on each local axis. The origin is therefore often, but not always, inside the
        // shape.
        if (r < 0.15f && !objects_.empty()) return objects_[Pick()]->GetTransform()->GetPosition();
        if (r < 0.75f) return RandomPoint(25);
        return RandomPoint(200);
    }

    Vec3 RandomDirection(const Vec3& origin) {
        // The axis case below sets a single component and relies on the other two starting at
        // zero.
        Vec3 d;
        // One ray in ten aims near a twin, four in ten near a collider, one in ten runs along an
        // axis and the rest go anywhere. Aimed rays matter because random ones from far away would
        // mostly miss, and two empty answers prove little. Aiming at the object the origin came
        // from leaves just the small random offset as direction.
        const float r = random_.Value01();
        if (r < 0.1f)  // at a pair of twins
            d = twins_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(twins_.size())))]
                    ->GetTransform()
                    ->GetPosition() +
                RandomPoint(0.2f) - origin;
        else if (r < 0.5f && !objects_.empty())  // aimed at a collider, give or take
            d = objects_[Pick()]->GetTransform()->GetPosition() + RandomPoint(1.5f) - origin;
        else if (r < 0.6f)  // along an axis
            d[random_.RangeInt(0, 3)] = random_.Value01() < 0.5f ? -1.0f : 1.0f;
        else
            d = RandomPoint(1);
        // Not unit length, as callers pass it.
        return d * random_.RangeFloat(0.01f, 50);
    }

    float RandomMaxDistance() {
        // Four in ten rays have no limit and one in twenty has length zero. The rest reach up to
        // 80, which often stops short of the scene for origins drawn from the far cube.
        const float r = random_.Value01();
        if (r < 0.4f) return engine::Physics::kInfinity;
        if (r < 0.45f) return 0;
        return random_.RangeFloat(0, 80);
    }

    LayerMask RandomMask() {
        // Half of the masks take every layer, a quarter leave out one and a quarter keep just one.
        const float r = random_.Value01();
        if (r < 0.5f) return LayerMask::All();
        if (r < 0.75f) return LayerMask::AllExcept(random_.RangeInt(0, 4));
        return LayerMask::Of(random_.RangeInt(0, 4));
    }

    engine::Engine& eng_;
    engine::SeededRandom random_;
    PhysicsWorld* world_ = nullptr;
    // These objects are moved and reparented but never destroyed, so the pointers kept here stay
    // usable for the scene's life.
    std::vector<GameObject*> parents_;
    std::vector<GameObject*> objects_;
    // Pairs lie side by side: indices 0 and 1 are one pair, 2 and 3 the next, six entries in all.
    std::vector<GameObject*> twins_;
    std::vector<GameObject*> pending_;
    // Counts up for each collider made and never goes down, so a new object does not reuse the
    // name of a destroyed one.
    int made_ = 0;
    int hits_ = 0;
    int overlaps_ = 0;
    int ties_ = 0;
};

class BroadPhaseSeeds : public testsupport::EngineFixture, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(BroadPhaseSeeds, AnswersAsTestingEveryCollider) {
    Scene scene(MakeEngine(), GetParam());
    // Compare() returns its finding as text, so matching it against an empty string makes a
    // failure print the ray and what differed.
    ASSERT_EQ(scene.Compare(300), "") << "fresh scene";
    // Each round asks 150 + 100 + 8 x 10 = 330 queries. Six rounds, the 300 at the start and 150
    // after each of three frames make 2730 per seed.
    for (int round = 0; round < 6; ++round) {
        scene.Change();
        // Queried between changes and the frame's end: destroyed colliders still count.
        ASSERT_EQ(scene.Compare(150), "") << "round " << round << ", before the frame ends";
        scene.ResizeOnly();
        ASSERT_EQ(scene.Compare(100), "") << "round " << round << ", after resizing colliders in place";
        // After many changes at once a structure may simply be rebuilt. Single changes with
        // queries in between also exercise a small update, where one forgotten collider would
        // show.
        for (int nudge = 0; nudge < 8; ++nudge) {
            scene.NudgeOne();
            ASSERT_EQ(scene.Compare(10), "") << "round " << round << ", after one change " << nudge;
        }
        // The frame ends only in rounds 1, 3 and 5. Colliders destroyed in round 0 therefore stay
        // through round 1's changes, and up to six are waiting when a frame ends.
        if (round % 2 == 1) {
            scene.EndFrame();
            ASSERT_EQ(scene.Compare(150), "") << "round " << round << ", after the frame";
        }
    }
    // The scenes are not empty shots: rays hit, spheres touch, and equal distances occur.
    EXPECT_GT(scene.hits(), 150);
    // Without these floors, a scene in which nothing was ever hit would pass every comparison
    // above.
    EXPECT_GT(scene.overlaps(), 150);
    EXPECT_GT(scene.ties(), 0);
}

// Each seed becomes a test of its own, so a failure names the seed that brings it back.
INSTANTIATE_TEST_SUITE_P(Seeds, BroadPhaseSeeds, testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 99991u, 20260101u));

// --- World versions ---

// root > mid > (leaf, sibling); other stands apart.
struct VersionCase {
    // Also becomes the test's name once all but letters and digits are dropped, so what is left
    // must be non-empty and unique within the table.
    const char* name;
    // A plain function pointer, so the rows' lambdas cannot capture anything and must work on the
    // objects handed to them.
    void (*change)(GameObject* root, GameObject* mid, GameObject* leaf, GameObject* sibling, GameObject* other);
    // Whose world version must change: root, mid, leaf, sibling, other.
    bool changed[5];
};

// The flags in each row follow the order root, mid, leaf, sibling, other. False entries matter as
// much as true ones: they fail when a change spreads too widely.
const VersionCase kVersionCases[] = {
    {"nothing but reads", [](GameObject* r, GameObject*, GameObject* l, GameObject*, GameObject*) {
         (void)l->GetTransform()->GetPosition();
         (void)r->GetTransform()->LocalToWorldMatrix();
     }, {false, false, false, false, false}},
    {"own local position", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetLocalPosition({1, 2, 3});
     }, {false, false, true, false, false}},
    {"own local rotation", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 30, 0));
     }, {false, false, true, false, false}},
    {"own local scale", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetLocalScale({2, 2, 2});
     }, {false, false, true, false, false}},
    {"own Euler angles", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetLocalEulerAngles({10, 0, 0});
     }, {false, false, true, false, false}},
    {"own world position", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetPosition({5, 0, 0});
     }, {false, false, true, false, false}},
    {"own world rotation", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         l->GetTransform()->SetRotation(engine::Quat::Euler(0, 0, 45));
     }, {false, false, true, false, false}},
    {"own turn and move", [](GameObject*, GameObject*, GameObject* l, GameObject*, GameObject*) {
         // Two changes in one row still count as one difference, because the test asks whether the
         // version differs and not by how much.
         l->GetTransform()->Rotate({0, 15, 0});
         l->GetTransform()->Translate({0, 0, 1});
     }, {false, false, true, false, false}},
    {"parent's scale", [](GameObject*, GameObject* m, GameObject*, GameObject*, GameObject*) {
         // The scale is set on mid alone, yet leaf and sibling must change with it, since their
         // world places are built from mid's. Root is above it and must not.
         m->GetTransform()->SetLocalScale({1, 3, 1});
     }, {false, true, true, true, false}},
    {"grandparent's rotation", [](GameObject* r, GameObject*, GameObject*, GameObject*, GameObject*) {
         r->GetTransform()->SetRotation(engine::Quat::Euler(0, 90, 0));
     }, {true, true, true, true, false}},
    {"a child moving leaves its parent", [](GameObject*, GameObject*, GameObject*, GameObject* s, GameObject*) {
         s->GetTransform()->SetLocalPosition({0, 1, 0});
     }, {false, false, false, true, false}},
    {"reparented under another, keeping its world place", [](GameObject*, GameObject*, GameObject* l, GameObject*,
                                                              GameObject* o) { l->SetParent(o, true); },
     {false, false, true, false, false}},
    {"reparented under another, keeping its local place", [](GameObject*, GameObject*, GameObject* l, GameObject*,
                                                              GameObject* o) { l->SetParent(o, false); },
     {false, false, true, false, false}},
    {"parent taken to the root", [](GameObject*, GameObject* m, GameObject*, GameObject*, GameObject*) {
         // Mid's whole subtree changes place, while root, which merely loses a child, keeps its
         // version.
         m->SetParent(nullptr);
     }, {false, true, true, true, false}},
    {"an object apart moves", [](GameObject*, GameObject*, GameObject*, GameObject*, GameObject* o) {
         o->GetTransform()->SetLocalPosition({0, 0, 9});
     }, {false, false, false, false, true}},
};

class WorldVersions : public testsupport::EngineFixture, public testing::WithParamInterface<VersionCase> {};

TEST_P(WorldVersions, ChangeWithTheTransformOrAnAncestorOnly) {
    MakeEngine();
    const VersionCase& c = GetParam();
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    GameObject* sibling = GameObject::Create("Sibling", mid);
    GameObject* other = GameObject::Create("Other");
    root->GetTransform()->SetLocalPosition({1, 0, 0});
    mid->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 20, 0));
    leaf->GetTransform()->SetLocalScale({1, 2, 1});
    GameObject* all[5] = {root, mid, leaf, sibling, other};
    std::uint64_t before[5];
    for (int i = 0; i < 5; ++i) before[i] = all[i]->GetTransform()->WorldVersion();
    // Read after the versions, so the comparison at the end covers just the row's change and the
    // reads that follow it.
    const std::uint64_t count = engine::Transform::ChangeCount();
    c.change(root, mid, leaf, sibling, other);
    const char* names[5] = {"root", "mid", "leaf", "sibling", "other"};
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        // Each object is checked with EXPECT, so one run reports every wrong object by name
        // instead of stopping at the first.
        EXPECT_EQ(all[i]->GetTransform()->WorldVersion() != before[i], c.changed[i]) << names[i];
        // The global count must move exactly when some row entry is true. The row of pure reads
        // expects no movement, so asking for a position or matrix may not advance it.
        any = any || c.changed[i];
    }
    // The global count moves with any change, so "nothing changed anywhere" is one compare.
    EXPECT_EQ(engine::Transform::ChangeCount() != count, any);
}

INSTANTIATE_TEST_SUITE_P(Changes, WorldVersions, testing::ValuesIn(kVersionCases),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                             std::string name;
                             // Test names may not hold spaces or punctuation, so "parent's scale"
                             // becomes "parentsscale".
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// A tree built apart and then attached (as scene loads build them) gets a new world place: what
// was kept of its placement while it stood alone must not outlive the attaching.
class AttachedTrees : public testsupport::EngineFixture {};

TEST_F(AttachedTrees, TakeTheirNewParentsPlace) {
    MakeEngine();
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({5, 0, 0});
    std::unique_ptr<GameObject> built = World().CreateDetached("Built");
    built->GetTransform()->SetLocalPosition({0, 1, 0});
    // This plain pointer is used again after ownership has moved to the world, so attaching must
    // keep the same object and not build a copy.
    const engine::Transform* t = built->GetTransform();
    const std::uint64_t alone = t->WorldVersion();
    // Besides checking the value, this makes the lone placement be worked out before the attach.
    // Without such a read there might be nothing kept that could go stale.
    EXPECT_EQ(t->LocalToWorldMatrix().MultiplyPoint(Vec3()).x, 0);
    World().Attach(std::move(built), parent);
    EXPECT_NE(t->WorldVersion(), alone);
    // The parent's (5, 0, 0) and the local (0, 1, 0) add up to (5, 1, 0), as neither object is
    // turned or scaled. An x of 0 would mean the placement from before the attach was still in
    // use.
    const Vec3 at = t->LocalToWorldMatrix().MultiplyPoint(Vec3());
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 1);
}

// --- Kept world shapes ---

bool SameBits(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The kept shape must be what making it afresh gives, to the bit.
std::string Differs(const engine::ColliderShape& kept, const engine::ColliderShape& fresh) {
    if (kept.kind != fresh.kind) return "kind";
    // Components are compared with == and no tolerance, so the last digit counts, though 0 and -0
    // pass as equal.
    if (!SameBits(kept.center, fresh.center)) return "center";
    // A quaternion and its negative stand for the same turn but count as different here, because
    // the kept shape must hold the same numbers and not just an equivalent rotation.
    if (kept.rotation.x != fresh.rotation.x || kept.rotation.y != fresh.rotation.y ||
        kept.rotation.z != fresh.rotation.z || kept.rotation.w != fresh.rotation.w)
        return "rotation";
    if (!SameBits(kept.halfExtents, fresh.halfExtents)) return "half extents";
    if (kept.radius != fresh.radius) return "radius";
    if (!SameBits(kept.segmentA, fresh.segmentA) || !SameBits(kept.segmentB, fresh.segmentB)) return "segment";
    return {};
}

struct ShapeCase {
    const char* name;
    void (*change)(GameObject* parent, BoxCollider* box, SphereCollider* sphere, CapsuleCollider* capsule);
    // One flag serves all three colliders, so a row must affect each of them or none.
    bool remade;  // must the kept shapes be made afresh (a new serial)
};

const ShapeCase kShapeCases[] = {
    {"nothing", [](GameObject*, BoxCollider*, SphereCollider*, CapsuleCollider*) {}, false},
    {"an unrelated object moves", [](GameObject*, BoxCollider*, SphereCollider*, CapsuleCollider*) {
         // Finds the object by the name the test gives it, so the two must match. The move changes
         // the global transform count, yet no collider's shape may be remade for it.
         GameObject::Find("Apart")->GetTransform()->SetLocalPosition({3, 3, 3});
     }, false},
    {"centres", [](GameObject*, BoxCollider* b, SphereCollider* s, CapsuleCollider* k) {
         b->center = {0, 1, 0};
         s->center = {0, 0, -1};
         k->center = {0.5f, 0, 0};
     }, true},
    {"sizes", [](GameObject*, BoxCollider* b, SphereCollider* s, CapsuleCollider* k) {
         b->size = {3, 1, 1};
         s->radius = 2;
         k->height = 0.5f;
         k->radius = 0.75f;
     }, true},
    {"the parent moves", [](GameObject* p, BoxCollider*, SphereCollider*, CapsuleCollider*) {
         p->GetTransform()->SetLocalPosition({0, -4, 2});
     }, true},
    {"the parent turns and scales", [](GameObject* p, BoxCollider*, SphereCollider*, CapsuleCollider*) {
         p->GetTransform()->SetLocalRotation(engine::Quat::Euler(30, 60, 0));
         // Uneven and mirrored scale under a turn is where a shape derived by a shortcut would
         // most likely part from one made afresh.
         p->GetTransform()->SetLocalScale({2, 0.5f, -1});
     }, true},
    {"each collider's own object moves", [](GameObject*, BoxCollider* b, SphereCollider* s, CapsuleCollider* k) {
         b->GetTransform()->Translate({1, 0, 0});
         s->GetTransform()->Translate({1, 0, 0});
         k->GetTransform()->Translate({1, 0, 0});
     }, true},
    {"taken out of the parent", [](GameObject*, BoxCollider* b, SphereCollider* s, CapsuleCollider* k) {
         // Passing false keeps the local pose, so the world place changes: the capsule, local (-1,
         // 0, 0), ends up at world (-1, 0, 0), away from the parent at (2, 0, 5).
         b->GetGameObject()->SetParent(nullptr, false);
         s->GetGameObject()->SetParent(nullptr, false);
         k->GetGameObject()->SetParent(nullptr, false);
     }, true},
};

class KeptShapes : public testsupport::EngineFixture, public testing::WithParamInterface<ShapeCase> {};

TEST_P(KeptShapes, FollowTransformsAndSizesToTheBit) {
    MakeEngine();
    const ShapeCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Apart");
    parent->GetTransform()->SetLocalPosition({2, 0, 5});
    parent->GetTransform()->SetLocalEulerAngles({0, 45, 10});
    auto* box = GameObject::Create("Box", parent)->AddComponent<BoxCollider>();
    auto* sphere = GameObject::Create("Sphere", parent)->AddComponent<SphereCollider>();
    auto* capsule = GameObject::Create("Capsule", parent)->AddComponent<CapsuleCollider>();
    box->GetTransform()->SetLocalScale({1, 2, 3});
    capsule->GetTransform()->SetLocalPosition({-1, 0, 0});
    const Collider* colliders[3] = {box, sphere, capsule};
    std::uint64_t serials[3];
    for (int i = 0; i < 3; ++i) {
        (void)colliders[i]->WorldShape();
        // Read after WorldShape(), so the serial belongs to a shape that exists and is current
        // before the change.
        serials[i] = colliders[i]->WorldShapeSerial();
    }
    c.change(parent, box, sphere, capsule);
    for (int i = 0; i < 3; ++i) {
        // Asked for before the serial is read below, so that the serial compared is the one of the
        // shape just returned.
        const engine::ColliderShape& kept = colliders[i]->WorldShape();
        // The value and the serial are checked apart: a stale shape fails here, while one remade
        // needlessly has the right value and fails only on the serial.
        EXPECT_EQ(Differs(kept, colliders[i]->GetWorldShape()), "") << colliders[i]->GetGameObject()->GetName();
        EXPECT_EQ(colliders[i]->WorldShapeSerial() != serials[i], c.remade) << colliders[i]->GetGameObject()->GetName();
        // Asked again with nothing changed: the same shape, not made again.
        const std::uint64_t serial = colliders[i]->WorldShapeSerial();
        (void)colliders[i]->WorldShape();
        EXPECT_EQ(colliders[i]->WorldShapeSerial(), serial);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptShapes, testing::ValuesIn(kShapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
