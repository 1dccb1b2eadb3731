// The hit record's two questions: is the weapon a mercenary's, and may the kill be shown in
// bullet time (one ray of a player's magazine weapon, not an explosion).
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"
#include "tests/support/EngineFixture.h"

namespace {

using battle::DamageType;
using data::RoleType;

// Weapon kinds as the weapon table writes them.
constexpr int kRifle = 1, kSnipe = 2, kGrenade = 3, kKnife = 5, kGatling = 6, kScatter = 7;

// The defaults describe a hit that may be shown in bullet time, so a case changes one field and
// its result can be put down to that field alone. The flags weapon, control, owner and ownerSkin
// form a chain: once one is false, Build stops there and the later ones have no effect.
struct BulletTimeCase {
    const char* name;
    bool weapon = true;
    int warheads = 1;
    int kind = kRifle;
    bool control = true;
    bool owner = true;
    bool ownerSkin = true;
    RoleType ownerType = RoleType::Player;
    DamageType damage = DamageType::DamageBody;
    bool expected = true;
};

// Starts an engine without opening a chapter, since the record's questions need just the few
// objects that Build links together.
class HitRecord : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    // Links the chain from the record outwards: weapon, control, owner role, skin with its role
    // type. Each early return leaves the next link unset, which is how the cases test that
    // CanShowBulletTime copes with a missing one.
    std::shared_ptr<battle::WeaponArmPlayerData> Build(const BulletTimeCase& c) {
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        // Set before the first return, so that a record without a weapon still has its damage
        // type.
        hit->DamageType = c.damage;
        if (!c.weapon) return hit;
        engine::GameObject* object = engine::GameObject::Create("Weapon");
        auto* weapon = object->AddComponent<battle::WeaponArmPlayer>();
        auto config = std::make_shared<data::WeaponData>();
        config->SetData({{"WeaponType", c.kind}, {"P12Warhead", c.warheads}, {"MaxP12Warhead", c.warheads}});
        config->SetEquipLevel(1);
        weapon->SetWeaponData(config);
        hit->WeaponArmPlayer = weapon;
        if (!c.control) return hit;
        auto* control = object->AddComponent<battle::WeaponControlPlayer>();
        weapon->WeaponControl = control;
        if (!c.owner) return hit;
        auto* owner = engine::GameObject::Create("Owner")->AddComponent<battle::RoleBase>();
        control->OwnerRole = owner;
        if (!c.ownerSkin) return hit;
        auto skin = std::make_shared<data::RoleSkinData>();
        skin->RoleType = c.ownerType;
        owner->SetRoleSkinData(skin);
        return hit;
    }
};

// HitRecord is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class BulletTimeRule : public HitRecord, public ::testing::WithParamInterface<BulletTimeCase> {};

TEST_P(BulletTimeRule, NeedsOneRayOfAPlayersMagazineWeaponAndNoExplosion) {
    EXPECT_EQ(Build(GetParam())->CanShowBulletTime(), GetParam().expected);
}

BulletTimeCase Case(const char* name, bool expected) {
    BulletTimeCase c;
    c.name = name;
    c.expected = expected;
    return c;
}
// The change receives the case by reference after the defaults, name and expectation are set, so
// it alters the copy that is returned.
template <class F>
BulletTimeCase Case(const char* name, bool expected, F change) {
    BulletTimeCase c = Case(name, expected);
    change(c);
    return c;
}

// Rifle, sniper, gatling and scatter kinds pass while knife and grenade do not, and a second
// warhead is enough to refuse a rifle. The case name becomes part of the test name, so gtest needs
// it to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Battle, BulletTimeRule,
    ::testing::Values(Case("PlayerRifle", true), Case("HeadShot", true, [](auto& c) { c.damage = DamageType::DamageHead; }),
                      Case("Sniper", true, [](auto& c) { c.kind = kSnipe; }),
                      Case("Gatling", true, [](auto& c) { c.kind = kGatling; }),
                      Case("Scatter", true, [](auto& c) { c.kind = kScatter; }),
                      Case("Knife", false, [](auto& c) { c.kind = kKnife; }),
                      Case("Grenade", false, [](auto& c) { c.kind = kGrenade; }),
                      Case("TwoWarheads", false, [](auto& c) { c.warheads = 2; }),
                      Case("Explosion", false, [](auto& c) { c.damage = DamageType::DamageExplode; }),
                      Case("NoWeapon", false, [](auto& c) { c.weapon = false; }),
                      Case("NoControl", false, [](auto& c) { c.control = false; }),
                      Case("NoOwner", false, [](auto& c) { c.owner = false; }),
                      Case("OwnerWithoutSkin", false, [](auto& c) { c.ownerSkin = false; }),
                      Case("Mercenary", false, [](auto& c) { c.ownerType = RoleType::Merc; })),
    [](const ::testing::TestParamInfo<BulletTimeCase>& info) { return info.param.name; });

// Walks one record through its states: no weapon, a weapon without a control, a mercenary's
// control and a player's. The two missing links must answer false rather than fail.
TEST_F(HitRecord, AMercenarysWeaponIsKnownByItsControl) {
    battle::WeaponArmPlayerData none;
    EXPECT_FALSE(none.IsMercWeapon());

    engine::GameObject* object = engine::GameObject::Create("MercWeapon");
    auto* weapon = object->AddComponent<battle::WeaponArmPlayer>();
    battle::WeaponArmPlayerData hit;
    hit.WeaponArmPlayer = weapon;
    EXPECT_FALSE(hit.IsMercWeapon());
    weapon->WeaponControl = object->AddComponent<battle::WeaponControlMerc>();
    EXPECT_TRUE(hit.IsMercWeapon());
    EXPECT_TRUE(weapon->WeaponControl->IsFriendShipWeapon());
    // The same record now answers differently, so the answer is worked out from the weapon's
    // present control at each call and not stored in the record.
    weapon->WeaponControl = object->AddComponent<battle::WeaponControlPlayer>();
    EXPECT_FALSE(hit.IsMercWeapon());
}

}  // namespace
