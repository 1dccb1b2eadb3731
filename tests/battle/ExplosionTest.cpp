// Explosions and the destructible scenery on the sample chapter: the falloff and its limits,
// layer masks, delays, the return to the pool, exploding bodies, and oil drums, road blocks
// and blocks.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TemplateRef.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/ExplodeBody.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/FixedBlock.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::ExplosionDamage;

// Opens the sample chapter and sets blasts off far from its roles, so the objects a test places
// there are the ones that answer. Step advances a quarter of a second a frame, so delays and
// lifetimes are counted in frames: 12 frames make 3 s.
class Explosions : public testsupport::BattleFixture {
protected:
    // The order matters: the base SetUp comes first, then the chapter, then the prefab from the
    // running engine's resources. A failed ASSERT here makes gtest skip the test body, so the
    // tests use UI() and prefab_ without checking them again.
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        ASSERT_NE(UI(), nullptr);
        ASSERT_TRUE(UI()->IsGameRunning());
        prefab_ = Ref("Weapons/Effects/Explosion");
        ASSERT_TRUE(prefab_.IsSet());
    }
    engine::TemplateRef Ref(const std::string& name) {
        return engine::TemplateRef{name, Eng().GetResources().Load<engine::Template>(name)};
    }
    // Far from the sample level's roles.
    static engine::Vec3 Far(float dx = 0.0f) { return engine::Vec3(500.0f + dx, 0.0f, 500.0f); }

    // A damageable sphere that records the raw damage of each hit.
    engine::GameObject* Target(const engine::Vec3& at, const char* layer = "Default") {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetLayer(engine::Layers::NameToLayer(layer));
        object->GetTransform()->SetPosition(at);
        // The sphere is small beside the distances in the tests. The falloff counts to the
        // target's position and not to the sphere's near side: at 2 units a base of 100 gives 50,
        // while 1.8 units would give 55.
        object->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        auto* hp = object->AddComponent<battle::HpDamage>();
        hp->Birth();
        // Stores the Damage carried by the hit record, not the hit points lost, so the tests
        // compare the explosion's own figure and stay clear of what HpDamage makes of it.
        hp->OnTakeDamage.Add(*object, [this, object](const std::shared_ptr<battle::WeaponArmPlayerData>& hit) {
            hits_[object].push_back(hit->Damage);
        });
        return object;
    }
    // Spawns and arms a pooled explosion. Even with no delay the blast waits for the next frame,
    // so a test can still change the mask or the lifetime on the returned object before it calls
    // Step.
    ExplosionDamage* Blast(const engine::Vec3& at, float base, float delay = 0.0f) {
        ExplosionDamage* blast = ExplosionDamage::Spawn(prefab_, at, engine::Quat::Identity());
        EXPECT_NE(blast, nullptr);
        blast->SetExplosionPrefab(prefab_);
        blast->SetBaseDamage(base);
        blast->DelayToExplode(delay);
        return blast;
    }
    // The pool that belongs to prefab_. GoList2 holds the explosions now in use and GoList1 holds
    // the objects made so far, in use or not; the tests read reuse and release from these two
    // sizes.
    core::ObjectPool& Pool() { return battle::BattlePoolManager::Instance()->GetExplodePool(prefab_); }

    // Blasts, obstacles and Pool() share this one reference, so an explosion set off by an
    // obstacle turns up in the pool the test looks at.
    engine::TemplateRef prefab_;
    // Raw damage by target, in the order the hits came. Reading a target that was never hit adds
    // an empty list, which is why empty() is a valid check for no hit.
    std::map<engine::GameObject*, std::vector<int>> hits_;
};

// --- falloff ---

struct FalloffCase {
    float distance;
    float base;
    int damage;
};

// Needs no engine or scene, because DamageAt is a static calculation on its three arguments.
class Falloff : public ::testing::TestWithParam<FalloffCase> {};

// The first argument stays at 1, so the expected value is the base divided by the distance: 100 /
// 4 = 25.
TEST_P(Falloff, TheBaseDamageFallsWithTheDistance) {
    EXPECT_EQ(ExplosionDamage::DamageAt(1.0f, GetParam().base, GetParam().distance), GetParam().damage);
}

// Distances below 1 raise the damage above the base, 100 / 0.5 = 200, and the floor of 0.1 caps
// that at ten times the base, 100 / 0.1 = 1000, which also avoids a division by zero. A result too
// large for an int must stop at the int limits, since converting such a float directly is
// undefined in C++.
INSTANTIATE_TEST_SUITE_P(ByDistance, Falloff,
                         ::testing::Values(FalloffCase{2.0f, 100.0f, 50}, FalloffCase{4.0f, 100.0f, 25},
                                           FalloffCase{0.5f, 100.0f, 200}, FalloffCase{1.0f, 100.0f, 100},
                                           FalloffCase{0.0f, 100.0f, 1000},  // the 0.1 floor
                                           FalloffCase{0.0f, 1e30f, std::numeric_limits<int>::max()},
                                           FalloffCase{0.0f, -1e30f, std::numeric_limits<int>::min()}));

TEST_F(Explosions, EachTargetInTheRadiusTakesTheFalloffOnce) {
    engine::GameObject* near = Target(Far(2.0f));
    engine::GameObject* far = Target(Far(4.0f));
    // The near edge of this sphere lies 10.8 units from the centre, still outside the blast.
    engine::GameObject* out = Target(Far(11.0f));
    Blast(Far(), 100.0f);
    Step(1);
    EXPECT_EQ(hits_[near], std::vector<int>{50});
    EXPECT_EQ(hits_[far], std::vector<int>{25});
    EXPECT_TRUE(hits_[out].empty());
    // Two more frames with the explosion still about must not add a second entry.
    Step(2);
    EXPECT_EQ(hits_[near].size(), 1u) << "one blast per arming";
}

TEST_F(Explosions, AMaskKeepsTheBlastOffOtherLayers) {
    // Both targets stand 1 unit from the centre on opposite sides, so distance cannot explain a
    // difference: without the mask each would take 10 / 1 = 10.
    engine::GameObject* enemy = Target(Far(1.0f), "Enemy");
    engine::GameObject* player = Target(Far(-1.0f), "Player");
    Blast(Far(), 10.0f)->SetHitLayers(engine::LayerMask::Of(engine::Layers::NameToLayer("Enemy")));
    Step(1);
    EXPECT_EQ(hits_[enemy], std::vector<int>{10});
    EXPECT_TRUE(hits_[player].empty());
}

// Frame 12 brings the counted time to 12 x 0.25 = 3 s, and the blast comes in that same frame, not
// in the one after it.
TEST_F(Explosions, ADelayBlastsInTheFirstFrameThatCountedIt) {
    engine::GameObject* target = Target(Far(1.0f));
    Blast(Far(), 10.0f, 3.0f);
    Step(11);  // 2.75 s
    EXPECT_TRUE(hits_[target].empty());
    Step(1);  // 3 s
    EXPECT_EQ(hits_[target].size(), 1u);
}

TEST_F(Explosions, ItIsBackInItsPoolItsLifeTimeAfterTheBlast) {
    ExplosionDamage* blast = Blast(Far(), 10.0f, 1.0f);
    // The lifetime runs from the blast, not from the spawn: 1 s of delay and 2 s of life keep the
    // object out of the pool for 3 s, or 12 frames.
    blast->lifeTime = 2.0f;
    Step(4);  // blasts at 1 s
    EXPECT_EQ(Pool().GoList2().size(), 1u);
    Step(7);  // 2.75 s after the blast
    EXPECT_EQ(Pool().GoList2().size(), 1u);
    // This is the eighth frame since the blast, 8 x 0.25 = 2 s, so the object goes back now.
    Step(1);
    EXPECT_EQ(Pool().GoList2().size(), 0u);
}

TEST_F(Explosions, ThreeReusesReleaseOncePerBlast) {
    for (int i = 0; i < 3; ++i) {
        // With no delay the blast comes in the first frame and 0.5 s takes two more, so four
        // frames are enough for the release. The next round then finds a free object, which keeps
        // GoList1 at one.
        Blast(Far(), 10.0f)->lifeTime = 0.5f;
        Step(4);
        EXPECT_EQ(Pool().GoList2().size(), 0u);
    }
    EXPECT_EQ(Pool().GoList1().size(), 1u) << "one object, reused";
    // The chapter opened on its own has no poster utility and says so once; nothing else warns.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning) - CountLog("SmartPosterRoot: no poster utility, the scene shows no posters."), 0)
        << log_.Dump();
}

// --- exploding bodies and obstacles ---

TEST_F(Explosions, AnExplodingBodyBlastsOncePerLife) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->GetTransform()->SetPosition(Far());
    auto* hp = body->AddComponent<battle::HpDamage>();
    auto* explode = body->AddComponent<battle::ExplodeBody>();
    explode->explosion = prefab_;
    hp->Birth();
    engine::GameObject* target = Target(Far(2.0f));
    Step(1);
    // The target stands 2 units away, so this gives 100 / 2 = 50 in its record.
    explode->sendDamage = 100;

    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    hp->TakeDamage(hit);
    Step(1);
    EXPECT_TRUE(hits_[target].empty()) << "alive: no blast";
    // Death is set by hand, so the hit points play no part. Two hits follow on the dead body, and
    // the single 50 shows that the second sets off nothing.
    hp->SetIsDead(true);
    hp->TakeDamage(hit);
    hp->TakeDamage(hit);
    Step(1);
    EXPECT_EQ(hits_[target], std::vector<int>{50});
    EXPECT_TRUE(explode->exploded);
}

// Adds obstacles that explode when their hit points run out, using the same prefab, targets and
// records as the plain blasts.
class Obstacles : public Explosions {
protected:
    // T is a block type with an explosion field. HpDamage and its total are in place before T is
    // added, and the tests run one frame before they strike, in which drums and road blocks
    // replace hpTotal by the level's value.
    template <class T>
    T* Obstacle(const engine::Vec3& at, int hpTotal = 100) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        object->AddComponent<battle::HpDamage>()->hpTotal = hpTotal;
        T* block = object->AddComponent<T>();
        block->explosion = prefab_;
        return block;
    }
    // A hit with nothing but its damage set, so no weapon or owner comes into play.
    static std::shared_ptr<battle::WeaponArmPlayerData> Hit(int damage) {
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->Damage = damage;
        return hit;
    }
    std::shared_ptr<data::LevelData> Level() { return core::GameHelper::Instance().GetCurrentLevelData(); }
};

TEST_F(Obstacles, AnOilDrumTakesTheLevelsValuesWhicheverComesFirst) {
    const auto level = Level();
    ASSERT_NE(level, nullptr);
    auto* early = Obstacle<battle::FixedOilDrum>(Far());
    Step(1);  // the data is loaded: its first frame takes the values
    EXPECT_EQ(early->HpDamage()->hpTotal, level->HpOilDrum);
    EXPECT_EQ(early->sendDamage, static_cast<float>(level->ExplodeOilDrum));
    // Lowered by hand so that the refill shows; at full points the event could do nothing and the
    // check would still pass.
    early->HpDamage()->hp = 1;
    core::GameHelper::Instance().OnArchiveLoaded.Raise();  // the event later brings them again
    EXPECT_EQ(early->HpDamage()->hp, level->HpOilDrum);
}

TEST_F(Obstacles, AnOilDrumHitByItsHitPointsBlastsItsDamageAndIsGone) {
    auto* drum = Obstacle<battle::FixedOilDrum>(Far());
    engine::GameObject* target = Target(Far(2.0f));
    Step(1);
    // The total and the damage are copied and a handle is taken while the drum exists, because the
    // hit destroys it and the raw pointer must not be followed after that.
    const int hpTotal = drum->HpDamage()->hpTotal;
    const float damage = drum->sendDamage;
    const engine::Handle<battle::FixedOilDrum> handle(drum);
    drum->HpDamage()->TakeDamage(Hit(hpTotal));
    Step(1);
    EXPECT_FALSE(handle.Usable());
    ASSERT_EQ(hits_[target].size(), 1u);
    // The cast drops the fraction as the expected damage does: a sendDamage of 75 would give 37 at
    // 2 units.
    EXPECT_EQ(hits_[target][0], static_cast<int>(damage / 2.0f));
}

TEST_F(Obstacles, ARoadBlocksBlastShakesWithNoBaseDamage) {
    auto* block = Obstacle<battle::FixedRoadBlock>(Far());
    engine::GameObject* target = Target(Far(1.0f));
    Step(1);
    EXPECT_EQ(block->sendDamage, 0.0f);
    block->HpDamage()->TakeDamage(Hit(100000));
    // The killing hit spawns the explosion at once, before the next frame, so its settings can be
    // read here while it waits to blast.
    ASSERT_EQ(Pool().GoList2().size(), 1u);
    EXPECT_TRUE(Pool().GoList2()[0]->GetComponent<ExplosionDamage>()->ShakeCamera);
    Step(1);
    EXPECT_EQ(hits_[target], std::vector<int>{0}) << "the target's own rule gives its minimum";
}

TEST_F(Obstacles, APlainBlockExplodesOnceWithoutShaking) {
    // A plain block keeps the total it was given. The first hit of 30 leaves 20 of 50, the second
    // kills it and the third finds it dead, so one explosion is out.
    auto* block = Obstacle<battle::FixedBlock>(Far(), 50);
    Step(1);
    EXPECT_EQ(block->HpDamage()->hpTotal, 50);
    block->HpDamage()->TakeDamage(Hit(30));
    EXPECT_EQ(Pool().GoList2().size(), 0u);
    block->HpDamage()->TakeDamage(Hit(30));
    block->HpDamage()->TakeDamage(Hit(30));  // the same frame: already dead
    ASSERT_EQ(Pool().GoList2().size(), 1u);
    EXPECT_FALSE(Pool().GoList2()[0]->GetComponent<ExplosionDamage>()->ShakeCamera);
}

TEST_F(Obstacles, TheSampleLevelsRoadBlockLeavesItsWreck) {
    engine::GameObject* level = UI()->GetLevelLoader()->LevelObject();
    ASSERT_NE(level, nullptr);
    auto* drum = level->FindChild("Scenery/OilDrum1")->GetComponent<battle::FixedOilDrum>();
    EXPECT_EQ(drum->HpDamage()->hpTotal, Level()->HpOilDrum);
    auto* road = level->FindChild("Scenery/RoadBlock1")->GetComponent<battle::FixedRoadBlock>();
    EXPECT_EQ(road->HpDamage()->hpTotal, Level()->HpRoadBlock);
    // Checked before the hit, so that the wreck found at the end must come from the destruction.
    EXPECT_EQ(engine::GameObject::Find("RoadBlockWreck"), nullptr);
    // Damage equal to the full hit points is enough to destroy it; nothing above that is needed.
    road->HpDamage()->TakeDamage(Hit(Level()->HpRoadBlock));
    Step(1);
    EXPECT_EQ(level->FindChild("Scenery/RoadBlock1"), nullptr);
    EXPECT_NE(engine::GameObject::Find("RoadBlockWreck"), nullptr);
}

}  // namespace
