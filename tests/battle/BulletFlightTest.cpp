// Bullets, grenades and rockets in flight on the sample chapter: how each weapon type flies and
// ends, the explosions they leave with the level's damages by side, the common warhead layer,
// the sample grenade's reach, and a warhead weapon without an explosion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoundController.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/RoleSkinData.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::WeaponArmPlayer;
using battle::WeaponBulletPlayer;
using nlohmann::json;

// Weapon-type columns of the weapon table.
constexpr int kRifle = 1, kGrenade = 3, kRpg = 4;

// Fires single projectiles built from small hand-written weapon tables and checks when they end
// and what explosion they leave. Weapon makes the weapon and chooses the side holding it, Shoot
// launches one projectile at a point relative to the muzzle, and Blast looks the explosion up in
// the pool of that weapon's prefab. Tests then step whole frames, 0.25 s unless they say
// otherwise, and compare damages with the current level's data. One longer test uses the player's
// own grenade and a real enemy instead, from the alarm to the loss of health.
class Bullets : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        pools_ = battle::BattlePoolManager::Instance();
        level_ = core::GameHelper::Instance().GetCurrentLevelData();
        ASSERT_NE(level_, nullptr);
    }
    // A weapon of `prefab` with the given columns, held by the player or by an enemy far away.
    WeaponArmPlayer* Weapon(const char* prefab, json columns, bool playerSide) {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>(prefab));
        // Well away from the origin, with an enemy holder placed 20 units behind the weapon.
        object->GetTransform()->SetPosition(engine::Vec3(300, 0, 300));
        auto* weapon = object->GetComponent<WeaponArmPlayer>();
        auto config = std::make_shared<data::WeaponData>();
        // Written after the caller's columns, so it holds for every weapon made here. The columns
        // come by value, and the caller's table stays as it was.
        columns["P12Warhead"] = 1;
        config->SetData(columns);
        config->SetEquipLevel(1);
        weapon->SetWeaponData(config);
        battle::WeaponControlBase* control = UI()->GetRolePlayer()->WeaponControl();
        // Only the kind of control differs between the sides: the player's existing one, or a new
        // enemy one on an object of its own. The weapon's owner is what later decides between
        // player and enemy damage.
        if (!playerSide) {
            engine::GameObject* holder = engine::GameObject::Create("Holder");
            holder->GetTransform()->SetPosition(engine::Vec3(300, 0, 280));
            control = holder->AddComponent<battle::WeaponControlEnemy>();
        }
        weapon->WeaponControl = control;
        // Long enough for the short flights; tests about the lifetime shorten it after this
        // returns.
        weapon->bulletLifeTime = 5.0f;
        // A frame of no duration lets the new objects take part in the engine's update without any
        // flight or delay time passing.
        Step(1, 0.0f);
        return weapon;
    }
    WeaponBulletPlayer* Shoot(WeaponArmPlayer* weapon, const engine::Vec3& offset) {
        const engine::Transform* birth = weapon->bulletBirthPoint.Usable() ? weapon->bulletBirthPoint.Get() : nullptr;
        // Without a usable birth point the start falls back to the origin plus the birth offset.
        const engine::Vec3 start = (birth != nullptr ? birth->GetPosition() : engine::Vec3::Zero()) + weapon->bulletBirthOffset;
        // GetBullet receives the point to fly to, not a direction: an offset of (0, 0, 4) asks for
        // a flight of 4 units along z.
        WeaponBulletPlayer* bullet = weapon->GetBullet(start + offset);
        EXPECT_NE(bullet, nullptr);
        bullet->Shot();
        return bullet;
    }
    battle::ExplosionDamage* Blast(const WeaponArmPlayer* weapon) {
        const auto& live = pools_->GetExplodePool(weapon->goExplosionPrefab).GoList2();
        // None and more than one both give null, so a test that demands a blast also demands that
        // exactly one is live.
        return live.size() == 1 ? live[0]->GetComponent<battle::ExplosionDamage>() : nullptr;
    }

    battle::BattlePoolManager* pools_ = nullptr;
    std::shared_ptr<data::LevelData> level_;
};

// --- straight bullets ---

struct StraightCase {
    const char* name;
    float distance;
    float lifeTime;
    // Counts the frame on which the bullet dies, so 1 means it ends on its first frame.
    int framesToDie;
};

class Straight : public Bullets, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(Straight, DiesWithoutAnExplosion) {
    const StraightCase& c = GetParam();
    WeaponArmPlayer* rifle = Weapon("Weapons/Weapon_M4", {{"WeaponType", kRifle}, {"P9BulletSpeed", 500}}, true);
    rifle->bulletLifeTime = c.lifeTime;
    WeaponBulletPlayer* bullet = Shoot(rifle, engine::Vec3(0, 0, c.distance));
    const engine::Vec3 start = bullet->GetTransform()->GetPosition();
    // Stops one frame short to show that the bullet is still alive; in the one-frame case this
    // steps nothing.
    Step(c.framesToDie - 1);
    EXPECT_EQ(bullet->deaths, 0) << c.name;
    Step(1);
    EXPECT_EQ(bullet->deaths, 1) << c.name;
    EXPECT_EQ(bullet->explosions, 0) << c.name;
    if (c.framesToDie == 1) {
        EXPECT_EQ(bullet->GetTransform()->GetPosition(), start) << "it never moved";
    }
}

// A frame covers 25 units at 100 u/s. The first bullet reaches its 10 units on frame 1 and ends on
// frame 2, the second uses up 0.5 s in two frames far from its goal, and the third is too near its
// goal to move at all.
INSTANTIATE_TEST_SUITE_P(ByEnd, Straight,
                         ::testing::Values(StraightCase{"arrival", 10.0f, 5.0f, 2},  // 100 u/s: there, then done
                                           StraightCase{"lifetime", 1000.0f, 0.5f, 2},
                                           StraightCase{"too close to fly", 0.005f, 5.0f, 1}));

// --- grenades and rockets ---

TEST_F(Bullets, APlayersGrenadeBlastsAtOnceWhereItLandsWithThePlayersDamage) {
    WeaponArmPlayer* grenade = Weapon("Weapons/Weapon_Grenade", {{"WeaponType", kGrenade}, {"P9BulletSpeed", 1000}}, true);
    WeaponBulletPlayer* bullet = Shoot(grenade, engine::Vec3(0, 0, 4));
    // Taken before the flight, as the place where the blast is expected.
    const engine::Vec3 target = bullet->DamagePoint;
    Step(2);
    EXPECT_EQ(bullet->explosions, 1);
    battle::ExplosionDamage* blast = Blast(grenade);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->baseDamage, static_cast<float>(level_->PlayerExplodeGrenade));
    EXPECT_EQ(blast->explodeDelay, 0.0f);
    EXPECT_TRUE(blast->ShakeCamera);
    EXPECT_FALSE(blast->SourceWeapon.Usable()) << "warheads deal the level's damage raw";
    // The blast hits by the weapon's own layer mask and not by everything, so both the switch and
    // the mask are checked.
    EXPECT_FALSE(blast->hitAllLayers);
    EXPECT_EQ(blast->hitLayers, grenade->GetShotIgnore());
    EXPECT_EQ(blast->GetTransform()->GetPosition(), target);
}

TEST_F(Bullets, AnEnemysGrenadeWaitsThreeSecondsWithTheEnemysDamage) {
    // Same table and distance as the player's grenade; the enemy control alone changes the damage
    // and the delay.
    WeaponArmPlayer* grenade = Weapon("Weapons/Weapon_Grenade", {{"WeaponType", kGrenade}, {"P9BulletSpeed", 1000}}, false);
    Shoot(grenade, engine::Vec3(0, 0, 4));
    Step(2);
    battle::ExplosionDamage* blast = Blast(grenade);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->baseDamage, static_cast<float>(level_->EnemyExplodeGrenade));
    EXPECT_EQ(blast->explodeDelay, 3.0f);
    // Half a second has passed at most, so the blast exists but is still counting down its 3 s.
    EXPECT_TRUE(blast->waitingExplode);
}

TEST_F(Bullets, AGrenadeTakesTheCommonWarheadLayerAfterItsDelay) {
    WeaponArmPlayer* grenade = Weapon("Weapons/Weapon_Grenade", {{"WeaponType", kGrenade}, {"P9BulletSpeed", 50}}, true);
    // The slow speed and the far goal keep the grenade in the air over both frames, so the layer
    // change comes from elapsed time and not from landing.
    WeaponBulletPlayer* bullet = Shoot(grenade, engine::Vec3(0, 0, 100));
    Step(1);  // 0.25 s
    EXPECT_EQ(bullet->GetGameObject()->GetLayer(), engine::Layers::NameToLayer("WarheadPlayer"));
    Step(1);  // 0.5 s
    EXPECT_EQ(bullet->GetGameObject()->GetLayer(), engine::Layers::NameToLayer("Warhead"));
}

TEST_F(Bullets, ARocketThatHitsNothingBlastsWhereItIsAtTheEndOfItsLife) {
    WeaponArmPlayer* rpg = Weapon("Weapons/Weapon_RPG", {{"WeaponType", kRpg}, {"P9BulletSpeed", 50}}, true);
    // Two frames of life, far too short to cover the 100 units.
    rpg->bulletLifeTime = 0.5f;
    WeaponBulletPlayer* bullet = Shoot(rpg, engine::Vec3(0, 0, 100));
    const engine::Vec3 start = bullet->GetTransform()->GetPosition();
    Step(2);
    EXPECT_EQ(bullet->explosions, 1);
    battle::ExplosionDamage* blast = Blast(rpg);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->baseDamage, static_cast<float>(level_->PlayerExplodeRpg));
    const engine::Vec3 at = blast->GetTransform()->GetPosition();
    EXPECT_GT(at.z, start.z) << "pushed forward";
    // The upper bound shows that the blast is at the rocket's own place and not at the point it
    // was aimed at.
    EXPECT_LT(at.z, start.z + 100.0f);
}

TEST_F(Bullets, ARocketBlastsAtItsContactPoint) {
    WeaponArmPlayer* rpg = Weapon("Weapons/Weapon_RPG", {{"WeaponType", kRpg}, {"P9BulletSpeed", 50}, {"P10BulletSpeedAcc", 40}}, false);
    WeaponBulletPlayer* bullet = Shoot(rpg, engine::Vec3(0, 0, 100));
    const engine::Vec3 start = bullet->GetTransform()->GetPosition();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition(start + engine::Vec3(0, 0, 6));
    // The wall is 1 unit deep and centred 6 units ahead, so its near face lies at 6 - 0.5 = 5.5,
    // where the blast is expected.
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vec3(4, 4, 1);
    Step(4);
    EXPECT_EQ(bullet->explosions, 1);
    battle::ExplosionDamage* blast = Blast(rpg);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->baseDamage, static_cast<float>(level_->EnemyExplodeRpg));
    EXPECT_NEAR(blast->GetTransform()->GetPosition().z, start.z + 5.5f, 0.01f);
}

// The sample grenade as the player holds it: its lifetime lets it fly the whole way to the
// level's first rifleman, 40 units off, where it bursts and hurts him.
TEST_F(Bullets, TheSampleGrenadeReachesARiflemanFortyUnitsAway) {
    // The distance and the enemy below belong to this level, so another level should fail here and
    // not further down.
    ASSERT_EQ(level_->ID, "81101");
    battle::RolePlayer* player = UI()->GetRolePlayer();
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    WeaponArmPlayer* grenade = weapons.weaponSlot3.Get();
    ASSERT_NE(grenade, nullptr);
    ASSERT_TRUE(grenade->WeaponData()->IsGrenade());
    weapons.ChangeWeapon(grenade);

    // The alarm brings the rifleman of the first battle path to its first point.
    UI()->GetRoundController()->RoundAlarmRaised = true;
    engine::GameObject* pathObject = UI()->GetLevelLoader()->LevelObject()->FindChild("EnemyBattlePaths/BattlePath1");
    ASSERT_NE(pathObject, nullptr);
    const auto* path = pathObject->GetComponent<battle::NavPathBase>();
    // The path may have no role yet, or one of another type, and both give null in the cast. A
    // role still in Identity has not begun to act and does not count either.
    auto standing = [&] {
        const auto* enemy = dynamic_cast<const battle::RoleEnemy*>(path->PathRole());
        return enemy != nullptr && enemy->CurrentState() != battle::RoleEnemy::EnemyState::Identity;
    };
    // Gives up after 10 s, so an enemy that does not come fails the assertion below and does not
    // hang the test.
    for (int i = 0; i < 200 && !standing(); ++i) Step(1, 0.05f);
    ASSERT_TRUE(standing());
    Step(1, 0.05f);
    battle::RoleBase* rifleman = path->PathRole();
    ASSERT_EQ(rifleman->RoleSkinData()->RoleType, data::RoleType::EnemyRifle);
    const engine::Transform* him = rifleman->GetTransform();
    EXPECT_NEAR(engine::Vec3::Distance(him->GetPosition(), player->GetTransform()->GetPosition()), 40.0f, 1.0f);
    battle::HpDamage* hp = rifleman->HpDamage();
    const int full = hp->hp;

    // Thrown at his chest.
    engine::Camera::Main()->GetTransform()->LookAt(him->GetPosition() + engine::Vec3(0.0f, 1.2f, 0.0f));
    // No frame runs between turning the camera and the shot, so the battle view cannot move the
    // camera off the target first.
    ASSERT_TRUE(weapons.WeaponShot());
    battle::ExplosionDamage* blast = nullptr;
    // Stops on the first frame with a live blast, before it could end and leave the pool's live
    // list; the limit is 5 s.
    for (int i = 0; i < 100 && blast == nullptr; ++i) {
        Step(1, 0.05f);
        blast = Blast(grenade);
    }
    ASSERT_NE(blast, nullptr) << "it burst";
    EXPECT_EQ(blast->explosionRadius, 6.0f);
    // Measured from the rifleman's position, not the chest point aimed at, because a burst within
    // its radius is enough to hurt him.
    EXPECT_LE(engine::Vec3::Distance(blast->GetTransform()->GetPosition(), him->GetPosition()), blast->explosionRadius);
    // The blast may deal its damage on a frame after the one it appeared on.
    Step(2, 0.05f);
    EXPECT_LT(hp->hp, full);
}

TEST_F(Bullets, AWarheadWeaponWithoutAnExplosionWarnsAndSpawnsNothing) {
    WeaponArmPlayer* grenade = Weapon("Weapons/Weapon_Grenade", {{"WeaponType", kGrenade}, {"P9BulletSpeed", 1000}}, true);
    // The reference is copied before it is cleared, because the pool is looked up by prefab at the
    // end.
    const engine::TemplateRef explosion = grenade->goExplosionPrefab;
    grenade->goExplosionPrefab = {};
    WeaponBulletPlayer* bullet = Shoot(grenade, engine::Vec3(0, 0, 4));
    Step(2);
    // The bullet still counts its explosion; what is missing is the spawned object, which gets one
    // warning with the weapon's id.
    EXPECT_EQ(bullet->explosions, 1);
    EXPECT_EQ(CountLog("武器未设定爆炸prefab错误！" + grenade->weaponId), 1);
    EXPECT_TRUE(pools_->GetExplodePool(explosion).GoList1().empty());
}

}  // namespace
