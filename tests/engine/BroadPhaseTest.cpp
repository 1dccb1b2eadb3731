// The physics' broad phase against testing every collider: over random scenes that move,
// change, turn off and lose colliders between queries, every ray cast and sphere overlap must
// give exactly the same colliders, in the same order, at the same distances and points.
#include <gtest/gtest.h>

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
    Scene(engine::Engine& eng, std::uint64_t seed) : eng_(eng), random_(seed) {
        world_ = eng.GetService<PhysicsWorld>();
        for (int i = 0; i < 12; ++i) parents_.push_back(GameObject::Create("Parent" + std::to_string(i)));
        for (GameObject* p : parents_) Place(p);
        const int count = random_.RangeInt(40, 160);
        for (int i = 0; i < count; ++i) Add();
        // Two equal colliders at one place: ties go to the older. Kept out of the changes.
        for (int i = 0; i < 3; ++i) {
            GameObject* a = Add();
            objects_.pop_back();
            twins_.push_back(a);
            GameObject* b = GameObject::Create("Twin" + std::to_string(i), a->GetParent());
            auto* t = b->GetTransform();
            t->SetLocalPosition(a->GetTransform()->GetLocalPosition());
            t->SetLocalRotation(a->GetTransform()->GetLocalRotation());
            t->SetLocalScale(a->GetTransform()->GetLocalScale());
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
        for (int i = 0; i < 8; ++i) Place(objects_[Pick()]);
        Place(parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))]);
        for (int i = 0; i < 6; ++i) Resize(objects_[Pick()]);
        for (int i = 0; i < 5; ++i) {
            GameObject* o = objects_[Pick()];
            if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(!c->IsEnabled());
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* o = objects_[Pick()];
            o->SetActive(!o->ActiveSelf());
        }
        for (int i = 0; i < 4; ++i) objects_[Pick()]->SetLayer(random_.RangeInt(0, 4));
        for (int i = 0; i < 3; ++i) {
            const std::size_t k = Pick();
            eng_.GetWorld().Destroy(objects_[k]);
            pending_.push_back(objects_[k]);
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(k));
        }
        for (int i = 0; i < 4; ++i) Add();
        // A parent reparented elsewhere moves its whole subtree.
        GameObject* p = parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))];
        GameObject* to = parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))];
        if (to != p && !to->GetTransform()->GetParent()) p->SetParent(random_.Value01() < 0.5f ? to : nullptr);
    }

    // Changes only collider centres and sizes: no transform moves.
    void ResizeOnly() {
        for (int i = 0; i < 6; ++i) Resize(objects_[Pick()]);
    }

    // Ends the frame: the colliders destroyed so far leave.
    void EndFrame() {
        eng_.Step(1.0f / 60);
        pending_.clear();
    }

    // The first difference over `count` rays and spheres; empty when all agree.
    std::string Compare(int count) {
        for (int q = 0; q < count; ++q) {
            const Vec3 origin = RandomOrigin();
            const Vec3 direction = RandomDirection(origin);
            const float maxDistance = RandomMaxDistance();
            const LayerMask mask = RandomMask();
            const auto fast = world_->RayCast(origin, direction, maxDistance, mask);
            const auto fastAll = world_->RayCastAll(origin, direction, maxDistance, mask);
            const Vec3 center = RandomOrigin();
            const float radius = random_.Value01() < 0.1f ? 0.0f : random_.RangeFloat(0, 8);
            const auto fastOverlap = world_->OverlapSphere(center, radius, mask);
            world_->broadPhase = false;
            const auto slow = world_->RayCast(origin, direction, maxDistance, mask);
            const auto slowAll = world_->RayCastAll(origin, direction, maxDistance, mask);
            const auto slowOverlap = world_->OverlapSphere(center, radius, mask);
            world_->broadPhase = true;

            std::ostringstream where;
            where << "query " << q << ": ray from (" << origin.x << ", " << origin.y << ", " << origin.z << ") along ("
                  << direction.x << ", " << direction.y << ", " << direction.z << ") up to " << maxDistance;
            if (fast.has_value() != slow.has_value()) return where.str() + ": one finds a hit, the other none";
            if (fast && !Same(*fast, *slow)) return where.str() + ": nearest hit differs";
            if (fastAll.size() != slowAll.size()) return where.str() + ": hit counts differ";
            for (std::size_t i = 0; i < fastAll.size(); ++i)
                if (!Same(fastAll[i], slowAll[i])) return where.str() + ": hit " + std::to_string(i) + " differs";
            if (fastOverlap != slowOverlap)
                return "query " + std::to_string(q) + ": sphere overlaps differ (" + std::to_string(fastOverlap.size()) +
                       " against " + std::to_string(slowOverlap.size()) + ")";
            hits_ += static_cast<int>(slowAll.size());
            overlaps_ += static_cast<int>(slowOverlap.size());
            for (std::size_t i = 1; i < slowAll.size(); ++i) ties_ += slowAll[i - 1].distance == slowAll[i].distance;
        }
        return {};
    }

    int hits() const { return hits_; }
    int overlaps() const { return overlaps_; }
    int ties() const { return ties_; }

private:
    static bool Same(const RayHit& a, const RayHit& b) {
        return a.collider.Get() == b.collider.Get() && a.object.Get() == b.object.Get() && a.point == b.point &&
               a.normal == b.normal && a.distance == b.distance;
    }

    std::size_t Pick() { return static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(objects_.size()))); }

    Vec3 RandomPoint(float extent) {
        return {random_.RangeFloat(-extent, extent), random_.RangeFloat(-extent, extent),
                random_.RangeFloat(-extent, extent)};
    }

    void Place(GameObject* o) {
        auto* t = o->GetTransform();
        t->SetLocalPosition(RandomPoint(20));
        t->SetLocalEulerAngles({random_.RangeFloat(0, 360), random_.RangeFloat(0, 360), random_.RangeFloat(0, 360)});
        const float u = random_.RangeFloat(0.3f, 2.5f);
        const float r = random_.Value01();
        if (r < 0.5f)
            t->SetLocalScale(Vec3::One() * u);
        else if (r < 0.9f)
            t->SetLocalScale({random_.RangeFloat(0.3f, 3), random_.RangeFloat(0.3f, 3), random_.RangeFloat(0.3f, 3)});
        else
            t->SetLocalScale({-u, u, u});
    }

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
            k->height = random_.RangeFloat(0.1f, 5);
        }
    }

    GameObject* Add() {
        GameObject* parent = random_.Value01() < 0.3f
                                 ? parents_[static_cast<std::size_t>(random_.RangeInt(0, static_cast<int>(parents_.size())))]
                                 : nullptr;
        GameObject* o = GameObject::Create("Collider" + std::to_string(++made_), parent);
        Place(o);
        o->SetLayer(random_.Value01() < 0.7f ? 0 : random_.RangeInt(1, 4));
        switch (random_.RangeInt(0, 3)) {
            case 0: o->AddComponent<BoxCollider>(); break;
            case 1: o->AddComponent<SphereCollider>(); break;
            default: o->AddComponent<CapsuleCollider>(); break;
        }
        Resize(o);
        objects_.push_back(o);
        return o;
    }

    Vec3 RandomOrigin() {
        // Some from inside colliders, some from the field, some from afar.
        const float r = random_.Value01();
        if (r < 0.15f && !objects_.empty()) return objects_[Pick()]->GetTransform()->GetPosition();
        if (r < 0.75f) return RandomPoint(25);
        return RandomPoint(200);
    }

    Vec3 RandomDirection(const Vec3& origin) {
        Vec3 d;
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
        const float r = random_.Value01();
        if (r < 0.4f) return engine::Physics::kInfinity;
        if (r < 0.45f) return 0;
        return random_.RangeFloat(0, 80);
    }

    LayerMask RandomMask() {
        const float r = random_.Value01();
        if (r < 0.5f) return LayerMask::All();
        if (r < 0.75f) return LayerMask::AllExcept(random_.RangeInt(0, 4));
        return LayerMask::Of(random_.RangeInt(0, 4));
    }

    engine::Engine& eng_;
    engine::SeededRandom random_;
    PhysicsWorld* world_ = nullptr;
    std::vector<GameObject*> parents_;
    std::vector<GameObject*> objects_;
    std::vector<GameObject*> twins_;
    std::vector<GameObject*> pending_;
    int made_ = 0;
    int hits_ = 0;
    int overlaps_ = 0;
    int ties_ = 0;
};

class BroadPhaseSeeds : public testsupport::EngineFixture, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(BroadPhaseSeeds, AnswersAsTestingEveryCollider) {
    Scene scene(MakeEngine(), GetParam());
    ASSERT_EQ(scene.Compare(300), "") << "fresh scene";
    for (int round = 0; round < 6; ++round) {
        scene.Change();
        // Queried between changes and the frame's end: destroyed colliders still count.
        ASSERT_EQ(scene.Compare(150), "") << "round " << round << ", before the frame ends";
        scene.ResizeOnly();
        ASSERT_EQ(scene.Compare(100), "") << "round " << round << ", after resizing colliders in place";
        if (round % 2 == 1) {
            scene.EndFrame();
            ASSERT_EQ(scene.Compare(150), "") << "round " << round << ", after the frame";
        }
    }
    // The scenes are not empty shots: rays hit, spheres touch, and equal distances occur.
    EXPECT_GT(scene.hits(), 150);
    EXPECT_GT(scene.overlaps(), 150);
    EXPECT_GT(scene.ties(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BroadPhaseSeeds, testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 99991u, 20260101u));

}  // namespace
