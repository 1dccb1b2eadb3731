// Runs of the sample level played through the player's handlers, as the battle controls call
// them: the player raises the gun, fires at an enemy until it dies (the first shot raises the
// alarm), throws a grenade, takes enemy fire, heals with an aid kit and dies to that fire; and
// two rockets fired from cover soon after each other.
// The target's hits are counted by a small damage rule of this file, and the shooter's weapon
// control is called each frame, so that the run does not wait on the enemies' own rhythm.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/EntityType.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/ObjectPool.h"
#include "src/data/EnemySkinData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::PlayerState;

class PlayerBattleRun : public testsupport::BattleFixture {
protected:
    // An enemy of the rifleman's template and record at a point, alive.
    battle::RoleBase* PlaceEnemy(const engine::Vec3& at) {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Roles/EnemyRifle01"));
        object->GetTransform()->SetPosition(at);
        auto* role = object->GetComponent<battle::RoleBase>();
        role->SetRoleSkinData(core::GameHelper::Instance().EnemySkinDataDic.FindOrNull("74001"));
        role->HpDamage()->Birth();
        return role;
    }
    // The VIP born at the alarm would walk off its path during the long exchange of fire and
    // end the level; it stays where it was born in this run.
    void HoldVips() {
        for (battle::NavPathBase* path : UI()->GetPathController()->GetAllAliveBattlePath(battle::EntityType::EnemyVip))
            if (battle::RoleBase* vip = path->PathRole()) vip->SetEnabled(false);
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i) Step(1);
        return done();
    }
};

TEST_F(PlayerBattleRun, AimFireThrowHealAndFallToEnemyFire) {
    EnterScene("Chapter1", 4);
    battle::RolePlayer* player = UI()->GetRolePlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->currentState, PlayerState::CrouchIdle);
    archive::PlayerArchive& pa = *core::GameHelper::Instance().PlayerArchive;
    int kills = 0;
    UI()->OnRoleKilled.Add([&](const battle::RoleNavData& data) { kills += data.Role == player; });

    // Raise the gun and put an enemy under the crosshair.
    player->OnFireBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player->currentState == PlayerState::AttackIdle1; }));
    Step(4);
    const engine::Transform* eye = engine::Camera::Main()->GetTransform();
    engine::Vec3 ahead = eye->GetPosition() + eye->Forward() * 12.0f;
    ahead.y = 0.0f;
    battle::RoleBase* target = PlaceEnemy(ahead);
    battle::HpDamage* targetHp = target->HpDamage();
    int hits = 0;
    targetHp->OnTakeDamage.Add([&](const std::shared_ptr<battle::WeaponArmPlayerData>& hit) {
        ++hits;
        targetHp->hp -= hit->Damage;
        if (targetHp->hp <= 0) targetHp->SetIsDead(true);
    });

    // Fire until it falls.
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    const int magazine = weapons.CurWeapon->PlayerArchiveId;
    player->OnFireBtnPress(true);
    ASSERT_TRUE(StepUntil([&] { return targetHp->IsDead(); }, 40));
    player->OnFireBtnPress(false);
    EXPECT_GT(hits, 0);
    EXPECT_LT(weapons.CurWeapon->PlayerArchiveId, magazine);
    EXPECT_TRUE(UI()->GetRoundController()->RoundAlarmRaised);
    ASSERT_TRUE(StepUntil([&] { return player->currentState == PlayerState::AttackIdle1; }));

    // A grenade: the prop is spent and the gun comes back.
    const int grenades = pa.Grenade();
    player->OnGrenadeBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player->currentState == PlayerState::AttackIdle3; }));
    player->OnFireBtnPress(true);
    ASSERT_TRUE(StepUntil([&] { return player->currentState == PlayerState::CrouchIdle; }));
    player->OnFireBtnPress(false);
    EXPECT_EQ(pa.Grenade(), grenades - 1);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());

    // Enemy fire once the birth's invincibility is over; an aid kit in between.
    battle::HpDamage* hp = player->HpDamage();
    ASSERT_TRUE(StepUntil([&] { return !hp->IsInvincible(); }));
    const engine::Vec3 home = player->GetTransform()->GetPosition();
    battle::RoleBase* shooter = PlaceEnemy(home + engine::Vec3(2, 0, 15));
    auto* guns = shooter->GetComponent<battle::WeaponControlEnemy>();
    guns->OwnerRole = shooter;
    guns->PreLoadObj();
    guns->Birth();
    auto attack = [&] {
        guns->Fire();
        HoldVips();
        return hp->hp < hp->hpTotal - 450;
    };
    ASSERT_TRUE(StepUntil(attack, 2000));
    const int kits = pa.Aid();
    const int before = hp->hp;
    player->OnAidBtnClick();
    EXPECT_EQ(pa.Aid(), kits - 1);
    EXPECT_EQ(hp->hp, before + core::GameHelper::AidKitHp);

    ASSERT_TRUE(StepUntil([&] {
        guns->Fire();
        HoldVips();
        return player->currentState == PlayerState::Death;
    }, 4000));
    EXPECT_EQ(hp->hp, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

// A rocket takes 2 s to be ready again, and most of that passes while the launcher is put away
// between the shots: the second press still fires, after a wait if need be.
TEST_F(PlayerBattleRun, TwoRocketsTwoSecondsApartFromCoverBothFly) {
    EnterScene("Chapter1", 4);
    battle::RolePlayer* player = UI()->GetRolePlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->currentState, PlayerState::CrouchIdle);
    archive::PlayerArchive& pa = *core::GameHelper::Instance().PlayerArchive;
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    const battle::WeaponArmPlayer* launcher = weapons.weaponSlot4.Get();
    ASSERT_NE(launcher, nullptr);
    ASSERT_GE(pa.Rpg(), 2);
    const int stock = pa.Rpg();

    // Rockets of the player's launcher seen in flight: a pooled warhead newly handed out to it.
    const core::ObjectPool& warheads = battle::BattlePoolManager::Instance()->GetBulletPool(launcher->goBulletPrefab);
    std::set<const engine::GameObject*> flying;
    int launched = 0;
    auto watch = [&] {
        std::set<const engine::GameObject*> now;
        for (const auto& handle : warheads.GoList2())
            if (const engine::GameObject* o = handle.Get())
                if (const auto* bullet = o->GetComponent<battle::WeaponBulletPlayer>(); bullet && bullet->WeaponArmPlayer.Get() == launcher)
                    now.insert(o);
        for (const engine::GameObject* o : now) launched += flying.count(o) == 0 ? 1 : 0;
        flying = std::move(now);
    };
    constexpr float kFrame = 0.05f;
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            Step(1, kFrame);
            watch();
        }
        return done();
    };
    auto fireRocket = [&] {
        player->OnRpgBtnClick();
        ASSERT_TRUE(stepUntil([&] { return player->currentState == PlayerState::AttackIdle4; }));
        player->OnFireBtnPress(true);
        ASSERT_TRUE(stepUntil([&] { return player->currentState == PlayerState::CrouchIdle; }));
        player->OnFireBtnPress(false);
    };

    const double firstPress = engine::Time::GetTime();
    fireRocket();
    EXPECT_EQ(pa.Rpg(), stock - 1);
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.TakeWeapon.Get()) << "back to the gun";
    ASSERT_TRUE(stepUntil([&] { return engine::Time::GetTime() - firstPress >= 2.0 - kFrame / 2; }));
    fireRocket();
    EXPECT_EQ(pa.Rpg(), stock - 2);
    EXPECT_EQ(launched, 2);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.TakeWeapon.Get()) << "back to the gun";
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

}  // namespace
