// The weapon object's own rules, whoever holds it: the stagger distribution, accuracy and
// cooldown, the bullet and knife damage rule, the layer masks of each owner's rays and the
// shooting-down of a flying warhead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/ObjectPool.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::DamageType;
using battle::WeaponArmPlayer;
using nlohmann::json;

// Weapon kinds as the weapon table writes them (one below the enumeration).
constexpr int kRifle = 1, kSnipe = 2, kGrenade = 3, kRpg = 4, kKnife = 5;

// Selects which control component MakeWeapon attaches, and with it the layers the weapon's rays
// can hit.
enum class Owner { Player, Merc, Enemy };

// Base of the rule tests: one weapon built from table columns, with scripted random draws and a
// fresh effect pool manager. A test queues its draws, calls one weapon method and reads the
// weapon's public fields.
class WeaponObject : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto random = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer is taken before the move, because the engine owns the generator
        // afterwards and the tests still need to queue draws on it.
        random_ = random.get();
        Eng().SetRandom(std::move(random));
        pools_ = engine::GameObject::Create("Pools")->AddComponent<battle::BattlePoolManager>();
    }

    // A rifle template with its effects, the given table columns at level 1 and an owner's control.
    WeaponArmPlayer* MakeWeapon(json columns, Owner owner = Owner::Player) {
        const auto* prefab = Eng().GetResources().Load<engine::Template>("Weapons/Weapon_M4");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* object = engine::Instantiate(*prefab);
        auto* weapon = object->GetComponent<WeaponArmPlayer>();
        auto config = std::make_shared<data::WeaponData>();
        // A caller's own WeaponType wins. MakeWeapon({}) passes a null json: contains answers
        // false for it, and the indexing then turns it into an object, so the empty call gives a
        // plain rifle.
        if (!columns.contains("WeaponType")) columns["WeaponType"] = kRifle;
        config->SetData(columns);
        config->SetEquipLevel(1);
        weapon->SetWeaponData(config);
        // The control sits on an object of its own, so hiding the weapon in a test leaves its
        // holder active.
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        battle::WeaponControlBase* control = nullptr;
        if (owner == Owner::Player) control = holder->AddComponent<battle::WeaponControlPlayer>();
        if (owner == Owner::Merc) control = holder->AddComponent<battle::WeaponControlMerc>();
        if (owner == Owner::Enemy) control = holder->AddComponent<battle::WeaponControlEnemy>();
        // Assigned before the first frame, since the masks are built there and differ by owner.
        weapon->WeaponControl = control;
        // Zero seconds pass, so accuracy has not started to recover: a new weapon still reads
        // CurAccuracy 0, which the recovery test uses as its starting point.
        Step(1, 0.0f);  // the first frame builds the masks and the cooldown
        return weapon;
    }

    // A target role of a kind, with hit points and a head.
    battle::HpDamage* MakeTarget(data::RoleType type, bool dead = false) {
        engine::GameObject* root = engine::GameObject::Create("Target");
        auto* role = root->AddComponent<battle::RoleBase>();
        auto skin = std::make_shared<data::RoleSkinData>();
        // The role type decides between the body and the block effect: a living EnemyRifle gives
        // the first, an EnemyTank the second.
        skin->RoleType = type;
        role->SetRoleSkinData(skin);
        auto* hp = root->AddComponent<battle::HpDamage>();
        hp->SetIsDead(dead);
        // The head is a child without hit points of its own. A hit on it has to find the HpDamage
        // on the root.
        engine::GameObject* head = engine::GameObject::Create("Head", root);
        head->SetTag("RoleHead");
        return hp;
    }

    // Counts the effects in play. GoList2 holds an effect after PlayHitEffect; once it has
    // finished, the object turns up in GoList3, as the pooled effect test shows.
    std::size_t Live(const engine::TemplateRef& effect) { return pools_->GetHitPool(effect).GoList2().size(); }

    // Not owned: the engine holds the generator.
    engine::ScriptedRandom* random_ = nullptr;
    battle::BattlePoolManager* pools_ = nullptr;
};

// --- stagger ---

struct CrickCase {
    // A percentage of shots, as the P14Crick column gives it.
    float crick;
    // Staggering shots expected in each window of 20, the percentage of 20 rounded down: 50 gives
    // 10, and 4.9 gives 0.98, so 0.
    int perWindow;
};

class StaggerDistribution : public WeaponObject, public ::testing::WithParamInterface<CrickCase> {};

// With no lucky draws, a window postpones its staggers until the shots left equal the staggers
// owed, then forces them. At 10 percent two are owed, so shots 18 and 19 stagger, then 38 and 39,
// up to 98 and 99.
TEST_P(StaggerDistribution, DealsExactlyItsShareInEveryWindowAndForcesTheOwedOnesLast) {
    WeaponArmPlayer* weapon = MakeWeapon({{"P14Crick", GetParam().crick}});
    const int k = GetParam().perWindow;
    std::vector<int> staggered;
    for (int shot = 0; shot < 100; ++shot) {
        // Each queued value is the same 19, so the result does not depend on whether a forced shot
        // uses up a draw.
        random_->PushInt(19);  // the draw never helps, except when every shot is owed
        weapon->UpdateCrick();
        if (weapon->IsCrickShot) staggered.push_back(shot);
    }
    // The last k positions of each of the five windows; k = 0 leaves the list empty and k = 20
    // fills it with all 100 shots.
    std::vector<int> expected;
    for (int window = 0; window < 5; ++window)
        for (int i = 20 - k; i < 20; ++i) expected.push_back(window * 20 + i);
    EXPECT_EQ(staggered, expected);
    // Both counters run on across windows: a reset after every 20 shots would leave k here, not 5
    // * k.
    EXPECT_EQ(weapon->CrickCount, 5 * k);
    EXPECT_EQ(weapon->ShotCount, 100);
}

// 4.9 and 5 stand on either side of the first whole stagger and pin the rounding down; 0 and 100
// are the ends of the range.
INSTANTIATE_TEST_SUITE_P(Crick, StaggerDistribution,
                         ::testing::Values(CrickCase{0, 0}, CrickCase{4.9f, 0}, CrickCase{5, 1}, CrickCase{10, 2},
                                           CrickCase{50, 10}, CrickCase{100, 20}));

// Two staggers are owed at 10 percent. The draw of 0 pays one at shot 3, so a single one is left
// to force at shot 19, and shot 18, which would be forced without the luck, stays plain.
TEST_F(WeaponObject, ALuckyDrawStaggersEarlyAndTheWindowOwesNoMore) {
    WeaponArmPlayer* weapon = MakeWeapon({{"P14Crick", 10}});
    std::vector<int> staggered;
    for (int shot = 0; shot < 20; ++shot) {
        // The 0 is the fourth value queued. It reaches shot 3 because each shot before it has
        // taken one draw.
        random_->PushInt(shot == 3 ? 0 : 19);
        weapon->UpdateCrick();
        if (weapon->IsCrickShot) staggered.push_back(shot);
    }
    EXPECT_EQ(staggered, (std::vector<int>{3, 19}));
}

// A chance of 100 would stagger all of a rifle's shots. ShotCount staying at 0 shows that
// UpdateCrick leaves before counting for these kinds, so no draws are queued.
TEST_F(WeaponObject, GrenadesAndRocketsNeverStagger) {
    for (int kind : {kGrenade, kRpg}) {
        WeaponArmPlayer* weapon = MakeWeapon({{"WeaponType", kind}, {"P14Crick", 100}});
        for (int shot = 0; shot < 20; ++shot) weapon->UpdateCrick();
        EXPECT_FALSE(weapon->IsCrickShot) << kind;
        EXPECT_EQ(weapon->ShotCount, 0) << kind;
    }
}

// --- accuracy and cooldown ---

TEST_F(WeaponObject, AtFullAccuracyTheRayGoesWhereTheCrosshairPoints) {
    WeaponArmPlayer* weapon = MakeWeapon({{"P6Acc", 80}, {"P7AccDrop", 3}});
    weapon->CurAccuracy = 79.6f;  // within 0.5 of full
    // A marker that must stay in the queue: if the spread were computed, it would be taken and
    // Remaining would read 0.
    random_->PushFloat(0.05f);
    EXPECT_EQ(weapon->AccuracyDirection(engine::Vec3::Forward()), engine::Vec3::Forward());
    // The drop applies even to a shot that did not spread: 79.6 - 3 = 76.6.
    EXPECT_FLOAT_EQ(weapon->CurAccuracy, 76.6f);
    EXPECT_EQ(random_->Remaining(), 1);  // no draw was made
}

// The three draws go to x, y and z in that order, each clamped to its own half-width, and are
// added to the direction.
TEST_F(WeaponObject, SpreadStaysWithinItsBoxAndTheDropStopsAtZero) {
    WeaponArmPlayer* weapon = MakeWeapon({{"P6Acc", 80}, {"P7AccDrop", 3}});
    weapon->CurAccuracy = 0.0f;  // a = 0.1: x within ±0.05, y and z within ±0.1
    for (float v : {1.0f, -1.0f, 1.0f}) random_->PushFloat(v);  // beyond the box: clamped to its edges
    const engine::Vec3 spread = weapon->AccuracyDirection(engine::Vec3::Forward());
    EXPECT_FLOAT_EQ(spread.x, 0.05f);
    EXPECT_FLOAT_EQ(spread.y, -0.1f);
    // Forward has z = 1 and the clamped draw adds 0.1. The result is not normalised, so its length
    // may differ from 1.
    EXPECT_FLOAT_EQ(spread.z, 1.1f);
    // 0 - 3 would be negative; the accuracy is held at 0.
    EXPECT_EQ(weapon->CurAccuracy, 0.0f);
}

// At accuracy 10 of 80 a rifle would spread and then lose 3. Both kinds return the direction as
// given and stay at 10, and no draw is queued for them.
TEST_F(WeaponObject, KnivesAndGrenadesKeepTheirDirectionAndAccuracy) {
    for (int kind : {kKnife, kGrenade}) {
        WeaponArmPlayer* weapon = MakeWeapon({{"WeaponType", kind}, {"P6Acc", 80}, {"P7AccDrop", 3}});
        weapon->CurAccuracy = 10.0f;
        EXPECT_EQ(weapon->AccuracyDirection(engine::Vec3::Forward()), engine::Vec3::Forward()) << kind;
        EXPECT_EQ(weapon->CurAccuracy, 10.0f) << kind;
    }
}

TEST_F(WeaponObject, TheFirstShotIsReadyAndARateOfZeroFiresEveryHundredthOfASecond) {
    WeaponArmPlayer* still = MakeWeapon({{"P3Rate", 0}});
    // One over the rate cannot be taken for 0, so the interval falls back to 0.01 seconds. A rate
    // of 8 gives 1 / 8 = 0.125.
    EXPECT_FLOAT_EQ(still->FireInterval, 0.01f);
    EXPECT_TRUE(still->IsFireCoolDown());
    WeaponArmPlayer* rifle = MakeWeapon({{"P3Rate", 8}});
    EXPECT_FLOAT_EQ(rifle->FireInterval, 0.125f);
    EXPECT_TRUE(rifle->IsFireCoolDown());
    // Starts the wait after a shot; without this call the weapon stays ready, as the check above
    // shows.
    rifle->FireCoolDown();
    EXPECT_FALSE(rifle->IsFireCoolDown());
    // Exactly one interval passes. 0.125 has an exact binary form, so this also checks that
    // reaching the interval is enough and that it need not be exceeded.
    Step(1, 0.125f);
    EXPECT_TRUE(rifle->IsFireCoolDown());
}

TEST_F(WeaponObject, AccuracyRecoversOnlyWhileTheWeaponIsShown) {
    WeaponArmPlayer* weapon = MakeWeapon({{"P6Acc", 80}, {"P8AccRecover", 2}});
    EXPECT_EQ(weapon->CurAccuracy, 0.0f);  // freshly shown: the first shots spread
    Step(1, 0.25f);
    // From 0, a quarter of a second at recovery 2 covers 2 * 0.25 = half of the full 80.
    EXPECT_FLOAT_EQ(weapon->CurAccuracy, 40.0f);
    EXPECT_FLOAT_EQ(weapon->crosshairWidth, 40.0f);
    // Restarts the cooldown before hiding, so that FireElapsed can show whether time still counts.
    weapon->FireCoolDown();
    weapon->GetGameObject()->SetActive(false);
    // A whole second passes while hidden, enough to reach full accuracy if the weapon were still
    // updated. Accuracy and cooldown both stand still.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(weapon->CurAccuracy, 40.0f);
    EXPECT_EQ(weapon->FireElapsed, 0.0f);
}

// --- the damage rule ---

struct DamageCase {
    // Also the suffix of the generated test name, so it must be unique and use only letters and
    // digits.
    const char* name;
    enum Target { Head, Body, NoHp, DeadHuman, Vehicle } target = Body;
    int kind = kRifle;
    float critical = 0;
    // The critical draw. It is critical when it does not exceed the chance, so 50 with the default
    // chance of 0 is a plain body hit.
    int draw = 50;
    DamageType expected = DamageType::DamageBody;
    // Whether BulletDamage returns a record; false expects null.
    bool record = true;
    // The one hit effect that should be playing after the shot, or none.
    enum Effect { BodyEffect, BlockEffect, NoEffect } effect = BodyEffect;
};

class DamageRule : public WeaponObject, public ::testing::WithParamInterface<DamageCase> {};

// Each case fires one shot at a freshly made target and checks three results that vary separately:
// the record, its damage kind and the effect played. A dead human, for instance, still yields a
// record but shows the block effect.
TEST_P(DamageRule, ChoosesTheKindTheEffectAndTheRecord) {
    const DamageCase& c = GetParam();
    // The attack has a fraction on purpose: the record must hold 30, so 30.7 is cut off and not
    // rounded up to 31.
    WeaponArmPlayer* weapon = MakeWeapon({{"WeaponType", c.kind}, {"P1Attack", 30.7}, {"P2Critical", c.critical}});
    random_->PushInt(c.draw);
    engine::GameObject* target = nullptr;
    battle::HpDamage* hp = nullptr;
    switch (c.target) {
        case DamageCase::Head:
            hp = MakeTarget(data::RoleType::EnemyRifle);
            // The ray's target is the child, while hp stays on the root, where the damage must
            // arrive.
            target = hp->GetGameObject()->FindChild("Head");
            break;
        case DamageCase::Body: hp = MakeTarget(data::RoleType::EnemyRifle); break;
        case DamageCase::DeadHuman: hp = MakeTarget(data::RoleType::Hostage, true); break;
        case DamageCase::Vehicle: hp = MakeTarget(data::RoleType::EnemyTank); break;
        // The one case that leaves hp null. It expects no record, so the checks below that read hp
        // are not reached.
        case DamageCase::NoHp: target = engine::GameObject::Create("Wall"); break;
    }
    // Cases that set only hp are shot at the root itself.
    if (target == nullptr) target = hp->GetGameObject();

    const auto record = weapon->BulletDamage(target, engine::Vec3(1, 2, 3), engine::Vec3::Up());
    ASSERT_EQ(record != nullptr, c.record);
    if (record != nullptr) {
        EXPECT_EQ(record->DamageType, c.expected);
        EXPECT_EQ(record->Damage, 30);
        // For a head shot this is the root that carries the hit points, not the head that was
        // struck.
        EXPECT_EQ(record->HitTarget.Get(), hp->GetGameObject());
        EXPECT_EQ(record->HitPoint, engine::Vec3(1, 2, 3));
        EXPECT_EQ(record->WeaponArmPlayer.Get(), weapon);
    }
    // Both pools are counted, so an effect of the wrong kind fails the case as surely as a missing
    // one.
    EXPECT_EQ(Live(weapon->goHitBodyPrefab), c.effect == DamageCase::BodyEffect ? 1u : 0u);
    EXPECT_EQ(Live(weapon->goHitBlockPrefab), c.effect == DamageCase::BlockEffect ? 1u : 0u);
}

// Fills the fields that vary between ordinary hits and keeps the defaults: a rifle, a record and
// the body effect.
DamageCase Damage(const char* name, DamageCase::Target target, float critical, int draw, DamageType expected) {
    DamageCase c;
    c.name = name;
    c.target = target;
    c.critical = critical;
    c.draw = draw;
    c.expected = expected;
    return c;
}

// A hit that shows the block effect. With chance 0 and draw 50 any record is a plain body hit, so
// the target alone decides the effect.
DamageCase Blocked(const char* name, DamageCase::Target target, bool record) {
    DamageCase c = Damage(name, target, 0, 50, DamageType::DamageBody);
    c.record = record;
    c.effect = DamageCase::BlockEffect;
    return c;
}

// Uses chance 100 and draw 0, which would be critical for a rifle, to show that the weapon's kind
// is decisive: no record and no effect, even on a living body.
DamageCase Warhead(const char* name, int kind) {
    DamageCase c = Damage(name, DamageCase::Body, 100, 0, DamageType::DamageBody);
    c.kind = kind;
    c.record = false;
    c.effect = DamageCase::NoEffect;
    return c;
}

// The pairs around the boundary fix the comparison as draw <= chance: 0 against 0 and 50 against
// 50 are critical, 1 against 0 and 51 against 50 are not. A chance of 0 therefore still lets a
// draw of 0 through. The head case has a winning draw and stays a head hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRule,
    ::testing::Values(Damage("HeadThroughTheParentNeverCritical", DamageCase::Head, 100, 0, DamageType::DamageHead),
                      Damage("ZeroChanceCriticalOnDrawZero", DamageCase::Body, 0, 0, DamageType::DamageCritical),
                      Damage("ZeroChanceBodyOnDrawOne", DamageCase::Body, 0, 1, DamageType::DamageBody),
                      Damage("FullChanceCriticalOnTheTopDraw", DamageCase::Body, 100, 99, DamageType::DamageCritical),
                      Damage("HalfChanceCriticalAtItsDraw", DamageCase::Body, 50, 50, DamageType::DamageCritical),
                      Damage("HalfChanceBodyAboveIt", DamageCase::Body, 50, 51, DamageType::DamageBody),
                      Blocked("NoHitPointsBlockAndNoRecord", DamageCase::NoHp, false),
                      Blocked("ADeadHumanBlocks", DamageCase::DeadHuman, true),
                      Blocked("AVehicleBlocks", DamageCase::Vehicle, true), Warhead("AGrenadeDealsNothing", kGrenade),
                      Warhead("ARocketDealsNothing", kRpg)),
    [](const auto& info) { return std::string(info.param.name); });

// The draw of 5 lies above the chance of 0, so CutDamage gives a body hit with the full attack of
// 12, just as a bullet would.
TEST_F(WeaponObject, TheKnifeFollowsTheBulletRule) {
    WeaponArmPlayer* knife = MakeWeapon({{"WeaponType", kKnife}, {"P1Attack", 12}, {"P2Critical", 0}});
    random_->PushInt(5);
    battle::HpDamage* hp = MakeTarget(data::RoleType::Player);
    const auto record = knife->CutDamage(hp->GetGameObject(), engine::Vec3::Zero(), engine::Vec3::Forward());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DamageType, DamageType::DamageBody);
    EXPECT_EQ(record->Damage, 12);
}

// GoList1 holds the objects the pool has made, GoList2 those in play and GoList3 those returned.
// Three uses in turn must leave one object in all: a second one would mean it was not reused, and
// two entries in GoList3 a double return.
TEST_F(WeaponObject, APooledEffectGoesBackOncePerUse) {
    WeaponArmPlayer* weapon = MakeWeapon({});
    core::ObjectPool& pool = pools_->GetHitPool(weapon->goHitBlockPrefab);
    for (int use = 0; use < 3; ++use) {
        weapon->PlayHitEffect(weapon->goHitBlockPrefab, engine::Vec3(0, 1, 0), engine::Vec3::Forward());
        ASSERT_EQ(pool.GoList1().size(), 1u) << use;  // the same object every time
        EXPECT_EQ(pool.GoList2().size(), 1u) << use;
        // The effect's up axis is turned onto the hit normal; the small tolerance absorbs the
        // rounding of the rotation.
        EXPECT_LT((pool.GoList1()[0]->GetTransform()->Up() - engine::Vec3::Forward()).Magnitude(), 1e-5f);
        // Three quarters of a second is enough for the effect to finish and return, so the next
        // round finds it free.
        Step(3, 0.25f);
        EXPECT_EQ(pool.GoList3().size(), 1u) << use;
    }
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

// --- layer masks ---

struct MaskCase {
    Owner owner;
    const char* layer;
    // True when a ray of this owner should stop at the layer.
    bool hit;
};

class ShotLayers : public WeaponObject, public ::testing::WithParamInterface<MaskCase> {};

// Despite its name, GetShotIgnore is the mask of layers a ray can hit: a layer contained in it
// stops the shot.
TEST_P(ShotLayers, EachOwnerSeesItsOwnLayers) {
    WeaponArmPlayer* weapon = MakeWeapon({}, GetParam().owner);
    EXPECT_EQ(weapon->GetShotIgnore().Contains(engine::Layers::NameToLayer(GetParam().layer)), GetParam().hit);
}

// The player and the mercenary share a side but differ on Hostage and Warhead, which only the
// player's rays hit. The enemy's rays are the reverse of theirs on Player, Enemy and the two sided
// warhead layers. No owner hits Bullet.
INSTANTIATE_TEST_SUITE_P(
    OwnerByLayer, ShotLayers,
    ::testing::Values(MaskCase{Owner::Player, "Player", false}, MaskCase{Owner::Player, "Enemy", true},
                      MaskCase{Owner::Player, "Hostage", true}, MaskCase{Owner::Player, "Bullet", false},
                      MaskCase{Owner::Player, "Warhead", true}, MaskCase{Owner::Player, "WarheadPlayer", false},
                      MaskCase{Owner::Player, "WarheadEnemy", true}, MaskCase{Owner::Player, "GroundLayer", true},
                      MaskCase{Owner::Merc, "Player", false}, MaskCase{Owner::Merc, "Enemy", true},
                      MaskCase{Owner::Merc, "Hostage", false}, MaskCase{Owner::Merc, "Bullet", false},
                      MaskCase{Owner::Merc, "Warhead", false}, MaskCase{Owner::Merc, "WarheadPlayer", false},
                      MaskCase{Owner::Merc, "WarheadEnemy", true}, MaskCase{Owner::Merc, "Default", true},
                      MaskCase{Owner::Enemy, "Player", true}, MaskCase{Owner::Enemy, "Enemy", false},
                      MaskCase{Owner::Enemy, "Hostage", false}, MaskCase{Owner::Enemy, "Bullet", false},
                      MaskCase{Owner::Enemy, "Warhead", false}, MaskCase{Owner::Enemy, "WarheadPlayer", true},
                      MaskCase{Owner::Enemy, "WarheadEnemy", false}, MaskCase{Owner::Enemy, "GroundLayer", true}));

TEST_F(WeaponObject, TheGroundMaskSeesOnlyTheGround) {
    WeaponArmPlayer* weapon = MakeWeapon({});
    // Compares the whole mask, so an extra layer in it would fail too.
    EXPECT_EQ(weapon->m_LayerIdGroundLayer, engine::LayerMask::Of(engine::Layers::NameToLayer("GroundLayer")));
}

// --- warheads ---

class WarheadShotDown : public testsupport::BattleFixture {};

// A hit on a flying warhead gives no damage record; HitDamage makes the rocket explode at its
// present position instead.
TEST_F(WarheadShotDown, AnEnemyRocketHitInFlightExplodesWhereItIsAndTheWarningStops) {
    EnterScene("Chapter1", 4);
    battle_ui::PanelBattleControl* panel = UI()->panelBattleControl.Get();
    ASSERT_NE(panel, nullptr);
    // Raised by hand, so that finding it off at the end is the work of the explosion.
    panel->ShowRPGWarning();

    const auto* prefab = Eng().GetResources().Load<engine::Template>("Weapons/Effects/Warhead");
    engine::GameObject* rocket = engine::Instantiate(*prefab, engine::Vec3(0, 50, 10), engine::Quat::Identity());
    // This layer is in the player's mask; with WarheadPlayer the same ray would pass through, as
    // the next test shows.
    rocket->SetLayer(engine::Layers::NameToLayer("WarheadEnemy"));
    auto* bullet = rocket->GetComponent<battle::WeaponBulletPlayer>();
    // A target far from the rocket, so that the later check can tell the place of the hit from the
    // place it was aimed at.
    bullet->DamagePoint = engine::Vec3(0, 0, 0);

    battle::WeaponArmPlayer* rifle = UI()->GetRolePlayer()->WeaponControl()->weaponSlot1.Get();
    ASSERT_NE(rifle, nullptr);
    // The gun must be active for the next frame to run on it, because the masks the ray uses are
    // built in its first frame.
    rifle->GetGameObject()->SetActive(true);
    Step(1);
    const auto hit = engine::Physics::RayCast(engine::Vec3(0, 50, 0), engine::Vec3::Forward(), 100, rifle->GetShotIgnore());
    ASSERT_TRUE(hit.has_value());
    // The ray starts 10 units behind the rocket at the same height. Confirming what it met keeps
    // the checks below from judging some other object.
    ASSERT_EQ(hit->object.Get(), rocket);
    EXPECT_EQ(rifle->HitDamage(*hit), nullptr);
    EXPECT_EQ(bullet->explosions, 1);
    EXPECT_EQ(bullet->DamagePoint, engine::Vec3(0, 50, 10));
    EXPECT_FALSE(panel->IsRPGWarning());
}

// The same ray and the same rocket position as above; only the layer differs, so the empty result
// comes from the mask.
TEST_F(WarheadShotDown, ThePlayersOwnRocketIsNotInThePlayersWay) {
    EnterScene("Chapter1", 4);
    battle::WeaponArmPlayer* rifle = UI()->GetRolePlayer()->WeaponControl()->weaponSlot1.Get();
    rifle->GetGameObject()->SetActive(true);
    Step(1);
    const auto* prefab = Eng().GetResources().Load<engine::Template>("Weapons/Effects/Warhead");
    engine::GameObject* rocket = engine::Instantiate(*prefab, engine::Vec3(0, 50, 10), engine::Quat::Identity());
    rocket->SetLayer(engine::Layers::NameToLayer("WarheadPlayer"));
    EXPECT_FALSE(engine::Physics::RayCast(engine::Vec3(0, 50, 0), engine::Vec3::Forward(), 100, rifle->GetShotIgnore()).has_value());
}

}  // namespace
