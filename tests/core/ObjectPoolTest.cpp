// The reuse pool: oldest free object first, placement of new and reused objects, foreign and
// repeated releases, free objects destroyed behind the pool's back, template assets through
// their prototypes, and the pool roots of the battle's pool manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prototypes.h"
#include "engine/Resources.h"
#include "engine/TemplateRef.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoolManager.h"
#include "src/core/ObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::ObjectPool;
using engine::GameObject;
using engine::LogLevel;
using engine::Quat;
using engine::Vec3;

using Objects = std::vector<engine::Handle<GameObject>>;

// Each test gets its own engine, a live BattlePoolManager and an inactive scene template, while
// pool_ keeps its default name, which the expected paths and log texts spell as ReusePool. The
// tests drive the pool through Spawn, SpawnUI and Release and then compare its three lists.
// GoList1 holds the objects the pool made, in creation order; GoList2 those in use, in hand-out
// order; GoList3 the free ones, in release order. Reuse takes from the front of GoList3.
class ObjectPoolTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        managerObject_ = GameObject::Create("BattlePools");
        manager_ = managerObject_->AddComponent<battle::BattlePoolManager>();
        // A template kept in the scene, inactive, with a scale of its own.
        prefab_ = GameObject::Create("Bullet");
        // A scale other than 1 lets a test tell the template's scale from that of a plain new
        // object.
        prefab_->GetTransform()->SetLocalScale(Vec3(2, 2, 2));
        // Since the template sleeps, an active copy proves that the spawn itself switched it on.
        prefab_->SetActive(false);
    }

    // Level and whole text must both match, so a line that names another pool or object does not
    // count.
    bool HasLine(LogLevel level, const std::string& text) const {
        for (const engine::LogEntry& e : log_.Entries())
            if (e.level == level && e.text == text) return true;
        return false;
    }

    // Plain pointers without ownership: the world deletes these objects, on the step after
    // Destroy, and a pointer kept beyond that dangles.
    GameObject* managerObject_ = nullptr;
    battle::BattlePoolManager* manager_ = nullptr;
    GameObject* prefab_ = nullptr;
    ObjectPool pool_;
};

TEST_F(ObjectPoolTest, ReuseTakesTheOldestFreeObjectThenMakesNewOnes) {
    GameObject* a = pool_.Spawn(prefab_);
    GameObject* b = pool_.Spawn(prefab_);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetName(), "Bullet");

    // Pooled objects live under their pool's root below "ReusePools".
    GameObject* root = GameObject::Find("ReusePools/ReusePool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(a->GetParent(), root);
    EXPECT_EQ(root, manager_->GetPoolRoot(pool_));

    // Released in the opposite order to the spawns, so that release order and creation order give
    // different results below.
    pool_.Release(b);
    pool_.Release(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool_.GoList3(), (Objects{b, a}));
    EXPECT_TRUE(pool_.GoList2().empty());

    // Changed while in use: a reuse puts the template's scale back.
    b->GetTransform()->SetLocalScale(Vec3(5, 5, 5));
    // The free list is {b, a}: the first spawn takes b, the second a, and the third finds it empty
    // and makes a new object. The coordinates are exact in binary, so they can be compared without
    // a tolerance.
    GameObject* first = pool_.Spawn(prefab_, Vec3(1.5f, -2, 0.25f), Quat::Identity());
    GameObject* second = pool_.Spawn(prefab_);
    GameObject* third = pool_.Spawn(prefab_);
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_NE(third, a);
    EXPECT_NE(third, b);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(first->GetTransform()->GetLocalScale(), Vec3(2, 2, 2));

    // The reuse swaps a and b in the in-use list but leaves the creation order alone.
    EXPECT_EQ(pool_.GoList1(), (Objects{a, b, third}));
    EXPECT_EQ(pool_.GoList2(), (Objects{b, a, third}));
    EXPECT_TRUE(pool_.GoList3().empty());
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(ObjectPoolTest, NewObjectsTakeTheWorldPlacementAndReusedOnesKeepTheirParent) {
    GameObject* holderA = GameObject::Create("HolderA");
    // With the parent at x = 10 and scale 4, world and local placement cannot be confused: the
    // world point (12, 4, 0) is (0.5, 1, 0) locally, while taking (12, 4, 0) as local would end at
    // (58, 16, 0).
    holderA->GetTransform()->SetPosition(Vec3(10, 0, 0));
    holderA->GetTransform()->SetLocalScale(Vec3(4, 4, 4));
    GameObject* holderB = GameObject::Create("HolderB");
    const Quat turn = Quat::Euler(Vec3(0, 90, 0));

    GameObject* shell = pool_.Spawn(holderA, prefab_, Vec3(12, 4, 0), turn);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetParent(), holderA);
    EXPECT_EQ(shell->GetTransform()->GetPosition(), Vec3(12, 4, 0));
    // Turning goes through rounded quaternion components, so the angle between the two is held to
    // a tolerance instead of testing for equality.
    EXPECT_NEAR(Quat::Angle(shell->GetTransform()->GetRotation(), turn), 0.0f, 1e-3f);
    // The template's scale, as local scale, whatever the parent's.
    EXPECT_EQ(shell->GetTransform()->GetLocalScale(), Vec3(2, 2, 2));

    pool_.Release(shell);
    // The free object stays under holderA although holderB is passed, yet the position still
    // counts in world space: x = 0.5 becomes (0.5 - 10) / 4 = -2.375 below holderA.
    GameObject* again = pool_.Spawn(holderB, prefab_, Vec3(0.5f, 0, 0), Quat::Identity());
    EXPECT_EQ(again, shell);
    EXPECT_EQ(again->GetParent(), holderA);
    EXPECT_EQ(again->GetTransform()->GetPosition(), Vec3(0.5f, 0, 0));
}

TEST_F(ObjectPoolTest, ForeignReleaseIsLoggedAndTheObjectIsHandedOutNext) {
    GameObject* stranger = GameObject::Create("Stranger");
    // The pool never handed this object out. The release reports that but still deactivates the
    // object and queues it; GoList1 stays empty because the pool did not make it.
    pool_.Release(stranger);

    EXPECT_TRUE(HasLine(LogLevel::Error, "存活列表中未找到对象错误！ReusePool/Stranger")) << log_.Dump();
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_EQ(pool_.GoList3(), (Objects{stranger}));
    EXPECT_TRUE(pool_.GoList1().empty());

    // Reuse takes whatever is at the front of the free list, even though this object is no copy of
    // the requested template.
    EXPECT_EQ(pool_.Spawn(prefab_), stranger);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(pool_.GoList2(), (Objects{stranger}));
}

TEST_F(ObjectPoolTest, AFreeObjectDestroyedMeanwhileIsSkippedForANewOne) {
    struct Case {
        const char* name;
        bool runDestruction;  // false: destroyed in this frame, not yet deleted
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"pending destruction", false}}) {
        SCOPED_TRACE(c.name);
        // A new pool per case, so that the first case's dead object cannot alter the counts of the
        // second.
        ObjectPool pool;
        pool.Name = "HitPool";
        GameObject* effect = pool.Spawn(prefab_);
        pool.Release(effect);
        World().Destroy(effect);
        // Destroy only marks the object. With the step it is really gone and the pool holds a
        // stale handle; without it the object still exists and merely reports IsPendingDestroy.
        // The pool has to skip both.
        if (c.runDestruction) Step();
        // Cleared so that the warning found below can only come from the next spawn.
        log_.Clear();

        GameObject* fresh = pool.Spawn(prefab_);
        EXPECT_TRUE(HasLine(LogLevel::Warning, "对象已经被销毁！")) << log_.Dump();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->IsPendingDestroy());
        EXPECT_TRUE(fresh->ActiveSelf());
        EXPECT_TRUE(pool.GoList3().empty());
        // The dead object leaves the free list but keeps its entry in GoList1: one dead plus one
        // fresh makes 2.
        EXPECT_EQ(pool.GoList1().size(), 2u);
        EXPECT_EQ(pool.GoList2(), (Objects{fresh}));
    }
}

TEST_F(ObjectPoolTest, ASecondReleaseOfAFreeObjectIsRefused) {
    GameObject* a = pool_.Spawn(prefab_);
    pool_.Release(a);
    log_.Clear();
    pool_.Release(a);

    EXPECT_TRUE(HasLine(LogLevel::Error, "重复回收对象错误！ReusePool/Bullet")) << log_.Dump();
    // A freed object is missing from the in-use list too, so the repeat has to be told apart from
    // a foreign release, or the wrong message would appear.
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "存活列表中未找到对象错误！"));
    EXPECT_EQ(pool_.GoList3(), (Objects{a}));

    // One user only: the next two spawns hand out two different objects.
    GameObject* first = pool_.Spawn(prefab_);
    GameObject* second = pool_.Spawn(prefab_);
    // Had a been queued twice, the second spawn would return it again and two users would share
    // one object.
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);

    // A foreign object released twice is refused the second time as well.
    GameObject* stranger = GameObject::Create("Stranger");
    // Both spawns above emptied the free list. The first release queues the stranger with the
    // foreign-object error, the second adds nothing, which leaves exactly one entry.
    pool_.Release(stranger);
    pool_.Release(stranger);
    EXPECT_TRUE(HasLine(LogLevel::Error, "重复回收对象错误！ReusePool/Stranger")) << log_.Dump();
    EXPECT_EQ(pool_.GoList3(), (Objects{stranger}));
}

TEST_F(ObjectPoolTest, ReleaseAllFreesEveryObjectInUseInHandOutOrder) {
    GameObject* a = pool_.Spawn(prefab_);
    GameObject* b = pool_.Spawn(prefab_);
    GameObject* c = pool_.Spawn(prefab_);
    // b is already free when ReleaseAll runs, so it keeps its place at the front; a and c follow
    // in the order they were handed out, giving {b, a, c}.
    pool_.Release(b);
    pool_.ReleaseAll();

    EXPECT_TRUE(pool_.GoList2().empty());
    EXPECT_EQ(pool_.GoList3(), (Objects{b, a, c}));
    for (GameObject* o : {a, b, c}) EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(pool_.Spawn(prefab_), b);
}

TEST_F(ObjectPoolTest, SpawnUIPlacesNewElementsInTheParentsLayer) {
    GameObject* panel = GameObject::Create("PanelBattleHp");
    panel->SetLayer(5);
    panel->GetTransform()->SetPosition(Vec3(100, 50, 0));
    GameObject* other = GameObject::Create("PanelBattleKillDrop");
    // Neither this offset nor the panel's world position may show up in the result: a new UI
    // element sits at local (0, 0, 0) of its parent.
    prefab_->GetTransform()->SetLocalPosition(Vec3(7, 7, 7));

    GameObject* text = pool_.SpawnUI(panel, prefab_);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetParent(), panel);
    EXPECT_EQ(text->GetLayer(), 5);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(text->GetTransform()->GetLocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(text->GetTransform()->GetLocalScale(), Vec3(2, 2, 2));

    pool_.Release(text);
    // Changed while the object is free; the next hand-out must restore the template's 2.
    text->GetTransform()->SetLocalScale(Vec3(3, 3, 3));
    // Unlike Spawn with a parent, SpawnUI moves a reused element under the parent it is given.
    EXPECT_EQ(pool_.SpawnUI(other, prefab_), text);
    EXPECT_EQ(text->GetParent(), other);
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(text->GetTransform()->GetLocalScale(), Vec3(2, 2, 2));
}

TEST_F(ObjectPoolTest, ATemplateAssetSpawnsThroughItsPrototypeHoweverItIsNamed) {
    // The root is inactive, scaled by 3 and has a child, so the clones show that activation, scale
    // and the whole subtree are handled, and that the scale is not the 2 of prefab_.
    WriteResource("Widgets/Prefab_Spark.prefab.json",
                  R"({"name": "Prefab_Spark", "active": false, "scale": [3, 3, 3], "children": [{"name": "Glow"}]})");
    const engine::Template* spark = Eng().GetResources().Load<engine::Template>("Widgets/Prefab_Spark");
    ASSERT_NE(spark, nullptr);
    GameObject* panel = GameObject::Create("PanelBattleHp");
    panel->SetLayer(5);

    // Reference, TemplateRef and pointer are three ways to name the same asset, and all three feed
    // the same pool lists.
    GameObject* a = pool_.Spawn(*spark, Vec3(1, 2, 3), Quat::Identity());
    GameObject* b = pool_.Spawn(engine::TemplateRef{"Widgets/Prefab_Spark", spark});
    GameObject* c = pool_.SpawnUI(panel, spark);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pool_.GoList1(), (Objects{a, b, c}));
    for (GameObject* o : {a, b, c}) {
        EXPECT_EQ(o->GetName(), "Prefab_Spark");
        EXPECT_TRUE(o->ActiveInHierarchy());
        EXPECT_EQ(o->GetTransform()->GetLocalScale(), Vec3(3, 3, 3));
        EXPECT_NE(o->FindChild("Glow"), nullptr);
    }
    EXPECT_EQ(a->GetParent(), manager_->GetPoolRoot(pool_));
    EXPECT_EQ(a->GetTransform()->GetPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(c->GetParent(), panel);
    EXPECT_EQ(c->GetLayer(), 5);

    // The pool's clones come from the one prototype, which stays out of the pool and asleep.
    GameObject* prototype = engine::Prototypes::Get(*spark);
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_EQ(prototype->GetTransform()->GetLocalScale(), Vec3(3, 3, 3));

    // The template and its prototype are one original: a release serves either form.
    pool_.Release(b);
    EXPECT_EQ(pool_.Spawn(prototype), b);
    pool_.Release(a);
    EXPECT_EQ(pool_.Spawn(*spark), a);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();

    // The cast makes this a null template asset rather than a null scene object. Both failing
    // calls return null and log an error instead of creating anything.
    EXPECT_EQ(pool_.Spawn(static_cast<const engine::Template*>(nullptr)), nullptr);
    EXPECT_EQ(pool_.SpawnUI(panel, engine::TemplateRef{}), nullptr);
    EXPECT_TRUE(HasLine(LogLevel::Error, "ObjectPool ReusePool: no template to spawn from.")) << log_.Dump();
    EXPECT_TRUE(HasLine(LogLevel::Error, "Prototypes: the template field names no template.")) << log_.Dump();
    // Still a, b and c: neither the reuses nor the failed spawns add an entry.
    EXPECT_EQ(pool_.GoList1().size(), 3u);
}

TEST_F(ObjectPoolTest, PoolRootsAreOnePerNameUnderReusePools) {
    ObjectPool bullets;
    bullets.Name = "BulletPool";
    ObjectPool moreBullets;
    // Two separate pools with equal names share one root, because the root is found by name and
    // not by pool.
    moreBullets.Name = "BulletPool";
    ObjectPool drops;
    drops.Name = "KillDropPool";

    GameObject* root = manager_->GetPoolRoot(bullets);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "BulletPool");
    EXPECT_EQ(manager_->GetPoolRoot(moreBullets), root);
    EXPECT_NE(manager_->GetPoolRoot(drops), root);
    EXPECT_EQ(root->GetParent(), manager_->GetPoolsRoot());
    EXPECT_EQ(manager_->GetPoolsRoot()->GetName(), "ReusePools");
    EXPECT_EQ(manager_->GetPoolsRoot()->GetParent(), nullptr);
    // With the root at the origin and scale 1, an object's local placement below it equals its
    // world placement.
    EXPECT_EQ(root->GetTransform()->GetPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(root->GetTransform()->GetLocalScale(), Vec3(1, 1, 1));

    EXPECT_EQ(battle::BattlePoolManager::Instance(), manager_);
    EXPECT_EQ(bullets.Spawn(prefab_)->GetParent(), root);
}

TEST_F(ObjectPoolTest, WithoutAManagerOrTemplateNothingBreaks) {
    World().Destroy(managerObject_);
    // Destruction takes effect in the step; managerObject_ and manager_ must not be used after it.
    Step();
    ASSERT_EQ(battle::BattlePoolManager::Instance(), nullptr);

    // Without a manager there is no pool root, so the copy is still made but has no parent, and a
    // warning says so.
    GameObject* loose = pool_.Spawn(prefab_);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetParent(), nullptr);
    EXPECT_TRUE(HasLine(LogLevel::Warning,
                        "ObjectPool ReusePool: no BattlePoolManager in the scene; objects go to the scene root."))
        << log_.Dump();

    EXPECT_EQ(pool_.Spawn(nullptr), nullptr);
    EXPECT_EQ(pool_.SpawnUI(loose, nullptr), nullptr);
    EXPECT_TRUE(HasLine(LogLevel::Error, "ObjectPool ReusePool: no template to spawn from.")) << log_.Dump();
    pool_.Release(nullptr);
    EXPECT_TRUE(HasLine(LogLevel::Error, "ObjectPool ReusePool: cannot release a missing object.")) << log_.Dump();
    // Only loose was made; the null spawns and the null release leave the list untouched.
    EXPECT_EQ(pool_.GoList1().size(), 1u);
}

}  // namespace
