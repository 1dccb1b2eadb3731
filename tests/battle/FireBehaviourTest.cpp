// How each owner kind fires on the sample chapter: the player's rays from the scope view, a
// mercenary's toward its target, an enemy's straight at the player or its knife.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::WeaponArmPlayer;
using nlohmann::json;

// Values for the WeaponType column; MakeWeapon uses kRifle when a test names no type.
constexpr int kRifle = 1, kKnife = 5;

// Builds weapons from templates and gives each the firing behaviour under test, then reads the
// outcome from pools, sound records and hit points rather than from the rays themselves.
class FireBehaviour : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        player_ = UI()->GetRolePlayer();
        // The enemy tests measure hits by the player's lost hit points, which an invincible player
        // would not show.
        player_->HpDamage()->SetIsInvincible(false);
        pools_ = battle::BattlePoolManager::Instance();
    }

    // A weapon of the rifle template with the given columns, fired by `Behaviour` for `control`.
    template <class Behaviour>
    WeaponArmPlayer* MakeWeapon(json columns, battle::WeaponControlBase* control, const char* prefab = "Weapons/Weapon_M4") {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>(prefab));
        auto* weapon = object->GetComponent<WeaponArmPlayer>();
        auto config = std::make_shared<data::WeaponData>();
        // The columns come by value and a default is filled in where the test gave none, so a test
        // states just what matters to it. An empty argument works too, since a null json becomes
        // an object on its first keyed write.
        if (!columns.contains("WeaponType")) columns["WeaponType"] = kRifle;
        if (!columns.contains("P12Warhead")) columns["P12Warhead"] = 1;
        if (!columns.contains("P13AttkDist")) columns["P13AttkDist"] = 300;
        config->SetData(columns);
        config->SetEquipLevel(1);
        weapon->SetWeaponData(config);
        weapon->WeaponControl = control;
        // The behaviour is what tells the owner kinds apart: the same template fires as a
        // player's, a mercenary's or an enemy's weapon depending on this type.
        weapon->OwnerBehaviour = std::make_unique<Behaviour>(weapon);
        // One frame passes with zero seconds, so no clock moves between building the weapon and
        // the test's first shot.
        Step(1, 0.0f);
        return weapon;
    }

    // An object with a control of kind C, somewhere out of the way.
    template <class C>
    C* Holder(const engine::Vec3& at = engine::Vec3(0, 0, -40)) {
        engine::GameObject* object = engine::GameObject::Create("Holder");
        object->GetTransform()->SetPosition(at);
        return object->AddComponent<C>();
    }

    // Counts what a pool has made, including objects already returned, so an effect that has ended
    // still counts. GoList2 would give those in use.
    std::size_t Made(core::ObjectPool& pool) { return pool.GoList1().size(); }
    // The records pile up over the whole test, so a caller takes the count before the shot and
    // compares, or clears the records first.
    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioManager::Instance()->Records()) n += r.name == clip;
        return n;
    }

    battle::RolePlayer* player_ = nullptr;
    battle::BattlePoolManager* pools_ = nullptr;
};

TEST_F(FireBehaviour, FiveWarheadsMakeFiveRaysButOneCooldownStaggerMuzzleAndSound) {
    auto* control = player_->WeaponControl();
    WeaponArmPlayer* weapon = MakeWeapon<battle::PlayerGunFireMode>(
        {{"P12Warhead", 5}, {"MaxP12Warhead", 5}, {"P6Acc", 80}, {"P7AccDrop", 2}, {"P14Crick", 100}}, control);
    // A known starting value, so that the loss of the whole shot can be checked: from 80 to 70,
    // taken once although five rays leave.
    weapon->CurAccuracy = 80;
    const int sounds = Sounds(weapon->fireSound);
    ASSERT_TRUE(weapon->Fire());
    EXPECT_FLOAT_EQ(weapon->CurAccuracy, 70.0f);
    EXPECT_EQ(weapon->ShotCount, 1);
    // Zero means that the shot restarted the cooldown, which is why the second Fire below is
    // refused.
    EXPECT_EQ(weapon->FireElapsed, 0.0f);
    EXPECT_EQ(Made(pools_->GetMuzzlePool(weapon->goMuzzlePrefab)), 1u);
    EXPECT_EQ(Sounds(weapon->fireSound), sounds + 1);
    EXPECT_FALSE(weapon->Fire());  // cooling down
    // Every ray shows its bullet, which flies until its lifetime ends.
    EXPECT_EQ(pools_->GetBulletPool(weapon->goBulletPrefab).GoList2().size(), 5u);
    // One second passes, which outlasts the bullets' flight, and all five are back in their pool.
    Step(4);
    EXPECT_EQ(pools_->GetBulletPool(weapon->goBulletPrefab).GoList2().size(), 0u);
}

TEST_F(FireBehaviour, AMissFliesToTheRaysEndWithoutAShell) {
    WeaponArmPlayer* weapon = MakeWeapon<battle::PlayerGunFireMode>({{"P13AttkDist", 50}}, player_->WeaponControl());
    engine::Transform* eye = engine::Camera::Main()->GetTransform();
    // The player's rays start from the main camera, so the test aims by moving it. Taking it off
    // its parent first keeps the rig from having a say in where it points.
    eye->GetGameObject()->SetParent(nullptr);
    eye->SetPositionAndRotation(engine::Vec3(0, 100, 0), engine::Quat::LookRotation(engine::Vec3::Up()));
    // With the accuracy at the weapon's own full value the ray leaves without scatter, so the end
    // point can be compared exactly: 50 units straight up from y = 100 is y = 150.
    weapon->CurAccuracy = weapon->WeaponData()->EquipP6Acc();
    ASSERT_TRUE(weapon->Fire());
    EXPECT_EQ(Made(pools_->GetShellPool(weapon->goShellPrefab)), 0u);
    // GoList1 keeps the bullet after it has returned to the pool, so the pointer taken from it can
    // still be read once its flight is over.
    const auto& bullets = pools_->GetBulletPool(weapon->goBulletPrefab).GoList1();
    ASSERT_EQ(bullets.size(), 1u);
    const auto* bullet = bullets[0]->GetComponent<battle::WeaponBulletPlayer>();
    EXPECT_EQ(bullet->DamagePoint, engine::Vec3(0, 150, 0));
    Step(4);
    EXPECT_EQ(bullet->deaths, 1);
}

// Each kind of hit is heard: cover where the ray struck it, a body, and a head with the sting.
TEST_F(FireBehaviour, EachKindOfHitSoundsItsOwn) {
    // The expected sound depends on two things: whether hit points are found for the struck
    // collider, and whether that collider carries the head tag. A head is heard twice, as a body
    // and with its sting.
    struct Row {
        const char* what;
        bool hurts;       // the struck object belongs to someone with hit points
        const char* tag;  // the struck collider's tag
        std::vector<std::string> heard, silent;
    };
    const std::vector<Row> rows = {
        {"cover", false, "Untagged", {"Sfx_Hit_Cover"}, {"Sfx_Hit_Body", "Sfx_HeadShot"}},
        {"a body", true, "Untagged", {"Sfx_Hit_Body"}, {"Sfx_Hit_Cover", "Sfx_HeadShot"}},
        {"a head", true, "RoleHead", {"Sfx_Hit_Body", "Sfx_HeadShot"}, {"Sfx_Hit_Cover"}},
    };
    engine::Transform* eye = engine::Camera::Main()->GetTransform();
    eye->GetGameObject()->SetParent(nullptr);
    eye->SetPositionAndRotation(engine::Vec3(0, 3, -10), engine::Quat::Identity());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::GameObject* owner = engine::GameObject::Create("Target");
        owner->GetTransform()->SetPosition(engine::Vec3(0, 3, 0));
        if (row.hurts) owner->AddComponent<battle::HpDamage>()->Birth();
        // The struck part is a child, as a head is; a body's hit points sit on what it strikes.
        engine::GameObject* part = row.hurts && std::string(row.tag) == "Untagged" ? owner : engine::GameObject::Create("Part", owner);
        // For cover and for a head the struck part is a child of the owner. In the head's case the
        // hit points sit on the parent, so the hit has to find them from the child.
        part->SetTag(row.tag);
        if (part != owner) part->GetTransform()->SetLocalPosition(engine::Vec3::Zero());
        part->AddComponent<engine::BoxCollider>()->size = engine::Vec3(2, 2, 2);
        // A new weapon for each row, so no cooldown is left over from the row before.
        WeaponArmPlayer* weapon = MakeWeapon<battle::PlayerGunFireMode>({}, player_->WeaponControl());
        weapon->CurAccuracy = weapon->WeaponData()->EquipP6Acc();
        // Cleared right before the shot, so the counts below are exact and not differences.
        engine::AudioManager::Instance()->Clear();
        ASSERT_TRUE(weapon->Fire());
        for (const std::string& clip : row.heard) EXPECT_EQ(Sounds(clip), 1) << clip;
        for (const std::string& clip : row.silent) EXPECT_EQ(Sounds(clip), 0) << clip;
        for (const auto& r : engine::AudioManager::Instance()->Records())
            if (r.name == "Sfx_Hit_Cover") {
                // The camera looks along +z from z = -10, and the box of depth 2 centred at z = 0
                // has its near face at z = -1, where the ray meets it.
                EXPECT_NEAR(r.position.z, -1.0f, 1e-3f) << "heard where the ray struck";
            }
        // Every row puts its target in the same place, so the old one has to be gone before the
        // next ray is fired.
        owner->GetWorld()->Destroy(owner);
        weapon->GetGameObject()->GetWorld()->Destroy(weapon->GetGameObject());
        Step(1);
    }
}

// The counterpart of the miss above: a shell leaves the weapon when the ray strikes something. The
// wall has both a collider and hit points, so one shot yields damage, a shell and a hit effect.
TEST_F(FireBehaviour, AHitEjectsAShellAndHurtsTheTarget) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vec3(2, 2, 2);
    auto* hp = wall->AddComponent<battle::HpDamage>();
    hp->Birth();
    WeaponArmPlayer* weapon = MakeWeapon<battle::PlayerGunFireMode>({}, player_->WeaponControl());
    engine::Transform* eye = engine::Camera::Main()->GetTransform();
    eye->GetGameObject()->SetParent(nullptr);
    eye->SetPositionAndRotation(engine::Vec3(0, 3, -10), engine::Quat::Identity());
    // The wall is moved into the line of fire, 10 units ahead of the camera and well within the
    // default distance of 300.
    wall->GetTransform()->SetPosition(engine::Vec3(0, 3, 0));
    int hits = 0;
    hp->OnTakeDamage.Add([&](const auto&) { ++hits; });
    weapon->CurAccuracy = weapon->WeaponData()->EquipP6Acc();
    ASSERT_TRUE(weapon->Fire());
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Made(pools_->GetShellPool(weapon->goShellPrefab)), 1u);
    EXPECT_EQ(Made(pools_->GetHitPool(weapon->goHitBlockPrefab)), 1u);
}

// Without a target Fire returns false and leaves no trace, neither muzzle flash nor sound, so a
// caller can tell a refused shot from a fired one.
TEST_F(FireBehaviour, AMercenaryWithoutATargetDoesNothing) {
    auto* merc = engine::GameObject::Create("Merc")->AddComponent<battle::RoleMerc>();
    auto* control = merc->GetGameObject()->AddComponent<battle::WeaponControlMerc>();
    control->OwnerRole = merc;
    WeaponArmPlayer* weapon = MakeWeapon<battle::MercWeaponBehaviour>({}, control);
    const int sounds = Sounds(weapon->fireSound);
    EXPECT_FALSE(weapon->Fire());
    EXPECT_EQ(Made(pools_->GetMuzzlePool(weapon->goMuzzlePrefab)), 0u);
    EXPECT_EQ(Sounds(weapon->fireSound), sounds);

    auto* path = engine::GameObject::Create("TargetPath")->AddComponent<battle::BattlePathEnemy>();
    path->SetPathRole(player_);
    merc->SetShotTargetPath(path);  // any living role will do for the rays
    // No time has passed since the refused attempt, so this shot also shows that a refusal starts
    // no cooldown.
    EXPECT_TRUE(weapon->Fire());
    EXPECT_EQ(Made(pools_->GetMuzzlePool(weapon->goMuzzlePrefab)), 1u);
    EXPECT_EQ(Sounds(weapon->fireSound), sounds + 1);
}

// The reach is 3 units: the knife cuts from 2.5 and misses from 3.5. Fire returns true both times,
// so its result tells that the knife was used, not that it hit.
TEST_F(FireBehaviour, AnEnemyKnifeCutsOnlyWithinReach) {
    const engine::Vec3 at = player_->GetTransform()->GetPosition();
    auto* control = Holder<battle::WeaponControlEnemy>(at + engine::Vec3(0, 0, 2.5f));
    WeaponArmPlayer* knife = MakeWeapon<battle::EnemyWeaponBehaviour>({{"WeaponType", kKnife}, {"P1Attack", 40}, {"P13AttkDist", 3}},
                                                                     control, "Weapons/Weapon_Knife");
    battle::HpDamage* hp = player_->HpDamage();
    knife->GetTransform()->SetPosition(at + engine::Vec3(0, 0, 2.5f));
    const int full = hp->hp;
    EXPECT_TRUE(knife->Fire());
    EXPECT_LT(hp->hp, full);
    const int cut = hp->hp;
    // The knife moves and its holder stays at 2.5, so the miss shows that the reach is measured
    // from the weapon.
    knife->GetTransform()->SetPosition(at + engine::Vec3(0, 0, 3.5f));
    EXPECT_TRUE(knife->Fire());
    EXPECT_EQ(hp->hp, cut);
}

TEST_F(FireBehaviour, CoverStopsAnEnemyRay) {
    const engine::Vec3 at = player_->GetRandomDamagePoint();
    auto* control = Holder<battle::WeaponControlEnemy>();
    WeaponArmPlayer* rifle = MakeWeapon<battle::EnemyWeaponBehaviour>({{"P1Attack", 40}}, control);
    // The rifle stands 20 units in front of a point on the player's body with nothing placed
    // between yet, which first proves that the shot can hit.
    rifle->GetTransform()->SetPosition(at + engine::Vec3(0, 0, 20));
    battle::HpDamage* hp = player_->HpDamage();
    const int full = hp->hp;
    EXPECT_TRUE(rifle->Fire());
    EXPECT_LT(hp->hp, full);  // in the open the player is hit

    // Restored so that the second shot is judged alone: any loss now would mean that the ray
    // passed the cover.
    hp->hp = full;
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    // Halfway along the ray, a half width of 2 shields about 4 units around the aimed point at the
    // player's distance, so a ray to another part of the body is stopped as well.
    cover->AddComponent<engine::BoxCollider>()->size = engine::Vec3(4, 4, 0.5f);
    cover->GetTransform()->SetPosition(at + engine::Vec3(0, 0, 10));
    const std::size_t blocks = Made(pools_->GetHitPool(rifle->goHitBlockPrefab));
    EXPECT_TRUE(rifle->Fire());
    EXPECT_EQ(hp->hp, full);
    // The effect may be an object reused from the first shot, so the count need not grow; it must
    // not shrink, and at least one must exist.
    EXPECT_GE(Made(pools_->GetHitPool(rifle->goHitBlockPrefab)), std::max<std::size_t>(blocks, 1u));
}

}  // namespace
