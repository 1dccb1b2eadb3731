// The weapon controls of the player, the enemies and the mercenaries on the sample chapter:
// taking, swapping and refilling the player's weapons, spending its props, the try weapon, the
// enemies' extra weapons on their hands and the hands' delayed shots, the mercenary's levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/AddedHand.h"
#include "src/battle/AddedWeapon.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlEnemy.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::WeaponArmPlayer;
using battle::WeaponControlPlayer;

// Runs on a loaded chapter with the player already born, so each test starts with the gun of slot
// 1 in hand and a full magazine.
class WeaponControls : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
    }
    // Looked up on each call through the battle UI's current role player, so it needs the scene
    // that SetUp enters.
    WeaponControlPlayer& Weapons() { return *UI()->GetRolePlayer()->WeaponControl(); }
    archive::PlayerArchive& Pa() { return *core::GameHelper::Instance().PlayerArchive; }
    // Slots are numbered from 1, matching weaponSlot1 to weaponSlot4.
    std::string Seq(int slot) { return Pa().WeaponSeqID(slot); }
};

// PlayerArchiveId holds the rounds left, whatever its name suggests. The gun in hand gets a full
// magazine, while the grenade and rocket slots take their counts from the player's archive.
TEST_F(WeaponControls, TheBirthTakesTheShownGunWithAFullMagazine) {
    WeaponControlPlayer& weapons = Weapons();
    ASSERT_NE(weapons.CurWeapon.Get(), nullptr);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_EQ(weapons.TakeWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_EQ(weapons.CurWeapon->PlayerArchiveId, weapons.CurWeapon->WeaponData()->EquipP4Mag());
    EXPECT_EQ(weapons.weaponSlot3->PlayerArchiveId, Pa().Grenade());
    EXPECT_EQ(weapons.weaponSlot4->PlayerArchiveId, Pa().Rpg());
    for (WeaponArmPlayer* other : {weapons.weaponSlot2.Get(), weapons.weaponSlot3.Get(), weapons.weaponSlot4.Get()})
        EXPECT_FALSE(other->GetGameObject()->ActiveSelf());
}

// Choosing the weapon already in hand still tells the listeners once, but does not count as a
// swap.
TEST_F(WeaponControls, TheWeaponInHandOnlyReRaisesItsChange) {
    WeaponControlPlayer& weapons = Weapons();
    std::vector<WeaponArmPlayer*> changes;
    weapons.OnGunChanged.Add([&](WeaponArmPlayer* w) { changes.push_back(w); });
    // Entering the scene may already have logged swaps, so the test compares with this count
    // instead of zero.
    const int swaps = CountLogContaining("换枪 插槽=");
    weapons.ChangeWeapon(weapons.CurWeapon.Get());
    EXPECT_EQ(changes, (std::vector<WeaponArmPlayer*>{weapons.weaponSlot1.Get()}));
    EXPECT_EQ(CountLogContaining("换枪 插槽="), swaps);
}

// CurWeapon is what the player holds and TakeWeapon the gun to go back to. A grenade changes the
// first and leaves the second, which lets UseTakeWeapon restore slot 1.
TEST_F(WeaponControls, AGrenadeKeepsTheGunToReturnTo) {
    WeaponControlPlayer& weapons = Weapons();
    weapons.ChangeWeapon(Seq(3));
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot3.Get());
    EXPECT_EQ(weapons.TakeWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_FALSE(weapons.weaponSlot1->GetGameObject()->ActiveSelf());
    weapons.UseTakeWeapon();
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_EQ(CountLog("换枪 插槽=3 武器=Grenade"), 1);
}

// Between the two guns TakeWeapon moves along with CurWeapon, unlike the switch to a grenade.
TEST_F(WeaponControls, ChangeTakeWeaponTogglesTheTwoGuns) {
    WeaponControlPlayer& weapons = Weapons();
    weapons.ChangeTakeWeapon();
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot2.Get());
    EXPECT_EQ(weapons.TakeWeapon.Get(), weapons.weaponSlot2.Get());
    weapons.ChangeTakeWeapon();
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
}

// A failed lookup is logged once and leaves the hand as it was, so the player is not left without
// a weapon.
TEST_F(WeaponControls, AnUnknownSeqIdKeepsTheWeaponInHand) {
    WeaponControlPlayer& weapons = Weapons();
    weapons.ChangeWeapon(std::string("nope"));
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_EQ(CountLog("无法切换到未知枪械！nope"), 1);
}

TEST_F(WeaponControls, TheLastGrenadeSpendsThePropAndLeavesTheSlotEmpty) {
    WeaponControlPlayer& weapons = Weapons();
    // Takes away all grenades but one, so that a single throw reaches the empty case.
    core::GameHelper::Instance().LostReward("61001", Pa().Grenade() - 1, core::ObtainMethodType::Battle);
    // The slot keeps its own count beside the archive's, so the new stock is handed to it here.
    weapons.UpdateBullet(Seq(3), Pa().Grenade());
    ASSERT_TRUE(weapons.HasBullet(Seq(3)));
    weapons.ChangeWeapon(Seq(3));
    // Gives the newly shown weapon its first frame, where its masks and cooldown are built, before
    // it has to fire.
    Step(1);
    EXPECT_TRUE(weapons.WeaponShot());
    // The throw must lower both counts, the prop in the archive and the copy on the slot. If they
    // drifted apart, HasBullet and the stock would disagree.
    EXPECT_EQ(Pa().Grenade(), 0);
    EXPECT_EQ(weapons.weaponSlot3->PlayerArchiveId, 0);
    EXPECT_FALSE(weapons.HasBullet(Seq(3)));
    // Without an id the question concerns the weapon in hand, which is still the grenade.
    EXPECT_FALSE(weapons.HasBullet());
}

// No time passes between the two calls, so the second falls inside the cooldown. It must return
// false, spend no round and send no report; the single report carries the rounds left and the
// magazine size.
TEST_F(WeaponControls, ARifleShotSpendsOneBulletAndARefusedShotNothing) {
    WeaponControlPlayer& weapons = Weapons();
    std::vector<std::pair<int, int>> reports;
    weapons.OnGunBulletChanged.Add([&](int left, int size) { reports.emplace_back(left, size); });
    const int full = weapons.CurWeapon->PlayerArchiveId;
    EXPECT_TRUE(weapons.WeaponShot());
    EXPECT_FALSE(weapons.WeaponShot());  // still cooling down
    EXPECT_EQ(weapons.CurWeapon->PlayerArchiveId, full - 1);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{full - 1, full}}));
}

TEST_F(WeaponControls, UnchartedRiflesNeverEmpty) {
    // Set before the weapon is taken, so that the level type is already in place when the gun is
    // built and fired.
    core::GameHelper::Instance().LevelType = core::LevelType::Uncharted;
    WeaponControlPlayer& weapons = Weapons();
    weapons.ChangeUnchartedWeapon();
    // The uncharted gun sits in the same try weapon place as the tutorial gun, so this query is
    // true for both.
    ASSERT_TRUE(weapons.IsUsingTutorialWeapon());
    ASSERT_TRUE(weapons.CurWeapon->IsInfiniteBullet());
    Step(1);
    const int full = weapons.CurWeapon->PlayerArchiveId;
    EXPECT_TRUE(weapons.WeaponShot());
    // The shot succeeds, yet the count stays at its full value.
    EXPECT_EQ(weapons.CurWeapon->PlayerArchiveId, full);
}

// The try weapon is kept while both id and level match: level 15 asked for again returns the same
// object, level 14 builds another, and the uncharted weapon replaces that one in turn.
TEST_F(WeaponControls, TheTryWeaponIsReusedOnlyForTheSameIdAndLevel) {
    WeaponControlPlayer& weapons = Weapons();
    weapons.ChangeTutorialWeapon();
    WeaponArmPlayer* first = weapons.tryWeapon.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->WeaponDataArchive()->SeqID, Pa().TryWeaponSeqID);
    EXPECT_EQ(first->WeaponData()->EquipLevel(), 15);
    EXPECT_EQ(weapons.TakeWeapon.Get(), first);
    // TakeWeapon is the try weapon itself at this point, so this brings back the same gun and not
    // one from the slots.
    weapons.UseTakeWeapon();
    weapons.ChangeTryWeapon("1400108", 15);
    EXPECT_EQ(weapons.tryWeapon.Get(), first);
    weapons.ChangeTryWeapon("1400108", 14);
    EXPECT_NE(weapons.tryWeapon.Get(), first);
    WeaponArmPlayer* second = weapons.tryWeapon.Get();
    weapons.ChangeUnchartedWeapon();
    EXPECT_NE(weapons.tryWeapon.Get(), second);
    // All try weapons are found under one fixed sequence id, so the lookup must give the latest
    // and not one that was replaced.
    EXPECT_EQ(weapons.FindWeaponArm(Pa().TryWeaponSeqID), weapons.tryWeapon.Get());
}

// Both guns lose a round first. The second birth returns to slot 1 and fills its magazine, while
// slot 2 keeps the count it had.
TEST_F(WeaponControls, ARefillsOnlyTheStartingWeapon) {
    WeaponControlPlayer& weapons = Weapons();
    EXPECT_TRUE(weapons.WeaponShot());
    weapons.ChangeTakeWeapon();
    Step(1);
    EXPECT_TRUE(weapons.WeaponShot());
    // Read after the shot, so it is one short of what the gun held; the last check makes sure it
    // really is below a full magazine.
    const int second = weapons.weaponSlot2->PlayerArchiveId;
    UI()->GetRolePlayer()->Birth();
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    EXPECT_EQ(weapons.weaponSlot1->PlayerArchiveId, weapons.weaponSlot1->WeaponData()->EquipP4Mag());
    EXPECT_EQ(weapons.weaponSlot2->PlayerArchiveId, second);
    EXPECT_LT(second, weapons.weaponSlot2->WeaponData()->EquipP4Mag());
}

// --- enemies ---

class EnemyWeapons : public WeaponControls {
protected:
    // An enemy of a template and a skin record (its copy, so a test may change it).
    battle::WeaponControlEnemy* MakeEnemy(const std::string& prefab, const std::string& skinId,
                                          const std::string& addedIds = "-") {
        const auto* t = Eng().GetResources().Load<engine::Template>("Roles/" + prefab);
        engine::GameObject* object = engine::Instantiate(*t);
        auto* role = object->GetComponent<battle::RoleBase>();
        // The record is copied because it is shared through the game's dictionary; changing it in
        // place would reach later enemies. The id must exist there, as the result is dereferenced
        // directly.
        auto skin = std::make_shared<data::EnemySkinData>(*core::GameHelper::Instance().EnemySkinDataDic.FindOrNull(skinId));
        // The default "-" keeps the record's own list, which leaves an empty string free to mean
        // no extra weapons.
        if (addedIds != "-") skin->AddedWeaponIds = addedIds;
        role->SetRoleSkinData(skin);
        auto* control = object->GetComponent<battle::WeaponControlEnemy>();
        // PreLoadObj is left to the caller, so a test can still alter the skin or the hand before
        // any weapon is built.
        control->OwnerRole = role;
        return control;
    }
};

// PreLoadObj builds the main and extra weapons and Birth puts them to use, so the extra one is
// checked for being shown after Birth. It must stand exactly where its hand does.
TEST_F(EnemyWeapons, ExtraWeaponsAreMountedOnTheirHandsAtTheEnemysLevel) {
    battle::WeaponControlEnemy* tank = MakeEnemy("EnemyTank01", "78001");
    tank->PreLoadObj();
    ASSERT_NE(tank->MainWeapon.Get(), nullptr);
    ASSERT_EQ(tank->ExtraWeapons.size(), 1u);
    tank->Birth();
    WeaponArmPlayer* extra = tank->ExtraWeapons[0]->WeaponArmPlayer.Get();
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->GetGameObject()->ActiveSelf());
    EXPECT_EQ(extra->WeaponData()->WeaponBaseID, "11003");
    EXPECT_EQ(tank->MainWeapon->WeaponArmPlayer->WeaponData()->WeaponBaseID, "41001");
    EXPECT_EQ(extra->GetTransform()->GetPosition(), tank->addedWeaponHands[0]->GetTransform()->GetPosition());
    EXPECT_EQ(CountLogContaining("敌人附加武器和挂载点数量不匹配错误！"), 0);
}

// Ids are paired with hands in order. With three ids and one hand, the first is mounted, the
// mismatch is logged as 3/1, and the second id is reported as having no place.
TEST_F(EnemyWeapons, MoreExtraIdsThanHandsWarnTwiceAndMountWhatFits) {
    battle::WeaponControlEnemy* tank = MakeEnemy("EnemyTank01", "78001", "1100301-2100801-3100101");
    tank->PreLoadObj();
    EXPECT_EQ(tank->ExtraWeapons.size(), 1u);
    EXPECT_EQ(CountLog("敌人附加武器和挂载点数量不匹配错误！ID=78001 3/1"), 1);
    EXPECT_EQ(CountLog("未找到合适的武器挂载点错误！78001/2100801"), 1);
    // One line in all: the third id is not reported, because the mounting ends at the first id
    // without a hand.
    EXPECT_EQ(CountLogContaining("未找到合适的武器挂载点错误！"), 1);
}

TEST_F(EnemyWeapons, AWeaponWithoutARecordIsNotBuiltAndFiringDoesNothing) {
    battle::WeaponControlEnemy* rifle = MakeEnemy("EnemyRifle01", "74001");
    // This is the copy made by MakeEnemy. It is changed before PreLoadObj, which reads the weapon
    // id from it.
    auto skin = std::dynamic_pointer_cast<data::EnemySkinData>(rifle->OwnerRole->RoleSkinData());
    skin->WeaponId = "9999901";
    rifle->PreLoadObj();
    EXPECT_EQ(CountLog("敌人未得到武器 id=9999901"), 1);
    rifle->Birth();
    EXPECT_EQ(CountLog("Missing weapon! 9999901"), 1);
    rifle->Fire();
    // With no weapon built, Fire must not arm the hand, or a delayed shot would come due with
    // nothing to fire it.
    EXPECT_FALSE(rifle->defaultHand->IsRun());
}

// Fire arms the hand and the shot follows when the delay has run out. The default step is a
// quarter of a second, so a delay of 0.5 takes two steps: the timer shows 0.25 after the first,
// and the shot comes with the second.
TEST_F(EnemyWeapons, AHandArmedOnceFiresAfterItsDelayAndCanBeArmedAgain) {
    battle::WeaponControlEnemy* rifle = MakeEnemy("EnemyRifle01", "74001");
    rifle->PreLoadObj();
    rifle->Birth();
    battle::AddedHand* hand = rifle->defaultHand.Get();
    // Set after Birth and before Fire, so the delay is known when the hand is armed.
    hand->fireDelayTime = 0.5f;
    int shots = 0;
    rifle->Fire();
    hand->OnDelayDone.Add([&](engine::GameObject* owner) {
        EXPECT_EQ(owner, hand->GetGameObject());
        ++shots;
    });
    rifle->Fire();  // a second command while armed changes nothing
    EXPECT_TRUE(hand->IsRun());
    Step(1);
    EXPECT_EQ(shots, 0);
    EXPECT_FLOAT_EQ(hand->RunningTimer(), 0.25f);
    Step(1);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(hand->IsRun());
    // Well past another full delay: a hand that has fired stays idle until it is commanded again.
    Step(3);
    EXPECT_EQ(shots, 1);
    rifle->Fire();
    EXPECT_TRUE(hand->IsRun());
    // Arming again starts the timer from 0 and does not carry over the earlier run.
    EXPECT_EQ(hand->RunningTimer(), 0.0f);
}

// --- mercenaries ---

TEST_F(WeaponControls, AMercenarysWeaponTakesItsLevelAndDiscountOncePerBirth) {
    const auto* t = Eng().GetResources().Load<engine::Template>("Roles/Merc_1001");
    engine::GameObject* object = engine::Instantiate(*t);
    auto* merc = object->GetComponent<battle::RoleMerc>();
    auto entry = std::make_shared<archive::MercDataArchive>();
    entry->MercID = "100101";
    // The archive entry comes before PreLoadObj, so the mercenary's id is in place when its weapon
    // is built.
    merc->SetDataArchive(entry);
    auto* control = object->GetComponent<battle::WeaponControlMerc>();
    control->PreLoadObj();
    ASSERT_NE(control->WeaponArmPlayer.Get(), nullptr);
    EXPECT_NE(merc->WeaponPrefab, nullptr);
    EXPECT_FALSE(control->WeaponArmPlayer->GetGameObject()->ActiveSelf());
    control->Birth();
    // Held by reference, so the read after the second Birth sees what that birth did to the same
    // data.
    const data::WeaponData& config = *control->WeaponArmPlayer->WeaponData();
    EXPECT_EQ(config.EquipLevel(), 1);
    const float first = config.EquipP1Attack();
    // A birth that worked on the already reduced value would apply the factor twice, giving 0.36
    // of the attack instead of 0.6.
    control->Birth();
    EXPECT_FLOAT_EQ(config.EquipP1Attack(), first);
    data::WeaponData plain;
    // Rebuilds the expected attack independently: same base weapon, level 1, the mercenary's
    // bonus, and then the factor 0.6 in the comparison.
    plain.UpdateData(config.WeaponBaseID.empty() ? nullptr : &config);
    plain.SetEquipLevel(1);
    plain.AddMercBonus(&entry->TotalData());
    EXPECT_FLOAT_EQ(first, plain.EquipP1Attack() * 0.6f);
    EXPECT_TRUE(control->WeaponArmPlayer->GetGameObject()->ActiveSelf());
}

}  // namespace
