// The player's role on the sample chapter: the transition table, the button handlers' gates,
// the one-shot actions at their points of the clips, the magazine change and a move during it,
// the damage rule, the birth, the aid kit, and the capsule and crosshair of each state.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AimIK.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::PlayerState;
using S = battle::PlayerState;

// The loops below turn 0 to 16 into states, so the enumeration has to run from 0 without gaps. A
// new state needs this number raised and a row in the transition table.
constexpr int kStates = 17;

PlayerState At(int i) { return static_cast<PlayerState>(i); }

// --- the transition table, written out as the design gives it ---

TEST(PlayerTransitions, EveryPairOfStatesAsTheTableSays) {
    // Every state, the row's own and Death included. Identity, StandIdle and StandIdle0 can be
    // left for anything.
    const std::set<PlayerState> any = [] {
        std::set<PlayerState> all;
        for (int i = 0; i < kStates; ++i) all.insert(At(i));
        return all;
    }();
    // Each row lists what its state accepts; what is not listed must be refused. Death has an
    // empty row, so no request leads out of it.
    const std::map<PlayerState, std::set<PlayerState>> accepted = {
        {S::Identity, any},
        {S::StandIdle, any},
        {S::StandIdle0, any},
        {S::CrouchIdle, {S::CrouchChangeWeapon, S::CrouchChangeMag, S::AttackIdle1, S::AttackIdle2, S::AttackIdle3,
                         S::AttackIdle4, S::Run, S::Death}},
        {S::CrouchChangeWeapon, {S::CrouchIdle, S::Death}},
        {S::CrouchChangeMag, {S::CrouchIdle, S::Run, S::Death}},
        {S::AttackIdle1, {S::CrouchIdle, S::CrouchChangeMag, S::AttackIdle3, S::AttackIdle4, S::Attack1,
                          S::StandChangeWeapon, S::Run, S::Death}},
        {S::AttackIdle2, {S::CrouchIdle, S::CrouchChangeMag, S::AttackIdle3, S::AttackIdle4, S::Attack2,
                          S::StandChangeWeapon, S::Run, S::Death}},
        {S::AttackIdle3, {S::Attack3, S::Death}},
        {S::AttackIdle4, {S::Attack4, S::Death}},
        {S::Attack1, {S::AttackIdle1, S::Death}},
        {S::Attack2, {S::AttackIdle2, S::Death}},
        {S::Attack3, {S::CrouchIdle, S::Death}},
        {S::Attack4, {S::CrouchIdle, S::Death}},
        {S::StandChangeWeapon, {S::AttackIdle1, S::AttackIdle2, S::Run, S::Death}},
        {S::Run, {S::CrouchIdle, S::Death}},
        {S::Death, {}},
    };
    // All 17 x 17 = 289 pairs are compared, refusals as well as acceptances. A state without a row
    // makes `at` throw, so it cannot slip through as one that accepts nothing.
    for (int from = 0; from < kStates; ++from)
        for (int to = 0; to < kStates; ++to)
            EXPECT_EQ(battle::RolePlayer::Allows(At(from), At(to)), accepted.at(At(from)).count(At(to)) == 1)
                << engine::Format("{0} -> {1}", At(from), At(to));
}

// --- on the sample chapter ---

class Player : public testsupport::BattleFixture {
protected:
    // The tests rely on starting in cover with the first gun in hand. A failed assertion in SetUp
    // keeps the test body from running on a null player.
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        player_ = UI()->GetRolePlayer();
        ASSERT_NE(player_, nullptr);
        ASSERT_EQ(player_->currentState, S::CrouchIdle);
    }
    battle::WeaponControlPlayer& Weapons() { return *player_->WeaponControl(); }
    archive::PlayerArchive& Pa() { return *core::GameHelper::Instance().PlayerArchive; }
    battle_ui::PanelBattleControl& Panel() { return *UI()->panelBattleControl.Get(); }
    // Puts the player in a state and drops any request.
    void Put(PlayerState state) {
        // Writes the fields directly and so passes over the transition table. That lets a test try
        // a handler in any state and read its request from pendingState before a frame has
        // consumed it.
        player_->currentState = state;
        player_->pendingState = S::Identity;
    }
    // Steps frames of `dt` until `done` holds (at most `limit` frames); false when it never did.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f, int limit = 400) {
        // The condition is tested before each step and once more after the last, so it costs no
        // frame if it holds already. By default 400 frames of 0.05 s give it 20 s.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1, dt);
        }
        return done();
    }

    battle::RolePlayer* player_ = nullptr;
};

TEST_F(Player, AFireClickRaisesTheGunOnlyFromCover) {
    for (int i = 0; i < kStates; ++i) {
        Put(At(i));
        player_->OnFireBtnClick();
        // Identity in pendingState means that the click asked for nothing, the expected result in
        // 16 of the 17 states.
        EXPECT_EQ(player_->pendingState, At(i) == S::CrouchIdle ? S::AttackIdle1 : S::Identity) << i;
    }
    // The second gun has its own aiming state: the same click now asks for AttackIdle2 instead of
    // AttackIdle1.
    Weapons().ChangeTakeWeapon();  // the sniper rifle
    Put(S::CrouchIdle);
    player_->OnFireBtnClick();
    EXPECT_EQ(player_->pendingState, S::AttackIdle2);
}

TEST_F(Player, PressingAndReleasingFireMapEachState) {
    const std::map<PlayerState, PlayerState> pressed = {
        {S::AttackIdle1, S::Attack1}, {S::AttackIdle2, S::Attack2}, {S::AttackIdle3, S::Attack3}, {S::AttackIdle4, S::Attack4}};
    // Releasing in an aiming state asks for that same state, a pair the transition table refuses,
    // so the player goes on aiming. Attack3 and Attack4 are missing here: letting go of the button
    // does not call back a grenade or a rocket on its way.
    const std::map<PlayerState, PlayerState> released = {
        {S::AttackIdle1, S::AttackIdle1}, {S::AttackIdle2, S::AttackIdle2}, {S::AttackIdle3, S::AttackIdle3},
        {S::AttackIdle4, S::AttackIdle4}, {S::Attack1, S::AttackIdle1},     {S::Attack2, S::AttackIdle2}};
    for (int i = 0; i < kStates; ++i) {
        Put(At(i));
        player_->OnFireBtnPress(true);
        EXPECT_TRUE(player_->firePressed);
        EXPECT_EQ(player_->pendingState, pressed.count(At(i)) ? pressed.at(At(i)) : S::Identity) << i;
        // Put again, because the press has left its own request behind, and that would hide a
        // release that asks for nothing.
        Put(At(i));
        player_->OnFireBtnPress(false);
        EXPECT_FALSE(player_->firePressed);
        EXPECT_EQ(player_->pendingState, released.count(At(i)) ? released.at(At(i)) : S::Identity) << i;
    }
}

TEST_F(Player, AnOwedMagazineBlocksTheHandlers) {
    // Set while no change is running, so the flag alone must stop the handlers.
    player_->reloadPending = true;
    const std::vector<std::function<void()>> handlers = {
        [&] { player_->OnFireBtnClick(); },        [&] { player_->OnFireBtnPress(true); },
        [&] { player_->OnChangeMagBtnClick(); },   [&] { player_->OnChangeWeaponBtnClick(); },
        [&] { player_->OnGrenadeBtnClick(); },     [&] { player_->OnRpgBtnClick(); },
        [&] { player_->OnCrouchBtnClick(); }};
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // Cover is the state in which these buttons would otherwise do the most, so a gate that is
        // missing shows up as a request.
        Put(S::CrouchIdle);
        handlers[i]();
        EXPECT_EQ(player_->pendingState, S::Identity) << i;
    }
    // The request is not the whole effect: a grenade click also switches the weapon at once. A
    // blocked handler must leave the first gun in hand.
    EXPECT_EQ(Weapons().CurWeapon.Get(), Weapons().weaponSlot1.Get());
}

TEST_F(Player, GrenadesNeedStockAndNoTryWeapon) {
    player_->OnGrenadeBtnClick();
    EXPECT_EQ(player_->pendingState, S::AttackIdle3);
    // The grenade is in hand straight after the click, before any frame has changed the state.
    EXPECT_EQ(Weapons().CurWeapon.Get(), Weapons().weaponSlot3.Get());
    EXPECT_TRUE(Weapons().weaponSlot3->rocket->ActiveSelf());

    // Puts the gun back, so the second click starts from the same position as the first and
    // differs by the empty stock alone.
    Weapons().UseTakeWeapon();
    Put(S::CrouchIdle);
    Weapons().UpdateBullet(Pa().WeaponSeqID3(), 0);
    player_->OnGrenadeBtnClick();
    EXPECT_EQ(player_->pendingState, S::Identity);

    // With the tutorial weapon in hand, the launcher and the weapon change must both do nothing,
    // and the weapon must stay in use.
    Weapons().ChangeTutorialWeapon();
    player_->OnRpgBtnClick();
    player_->OnChangeWeaponBtnClick();
    EXPECT_EQ(player_->pendingState, S::Identity);
    EXPECT_TRUE(Weapons().IsUsingTutorialWeapon());
}

TEST_F(Player, TheCrouchSwapChangesTheGunOncePastFourTenthsAndReturnsToCover) {
    std::vector<float> at;
    // Notes how far the clip had run at each change of gun, which gives both the moment and the
    // number of changes.
    Weapons().OnGunChanged.Add([&](battle::WeaponArmPlayer*) { at.push_back(player_->stateInfo.normalizedTime); });
    player_->OnChangeWeaponBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !at.empty(); }));
    EXPECT_EQ(player_->currentState, S::CrouchChangeWeapon);
    EXPECT_GT(at[0], 0.4f);
    // The swap happens in the first frame that finds the clip past 0.4. At 0.05 a frame it can be
    // late by one frame, hence 0.45, with a little room for rounding.
    EXPECT_LE(at[0], 0.45f + 1e-4f);
    EXPECT_EQ(Weapons().CurWeapon.Get(), Weapons().weaponSlot2.Get());
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::CrouchIdle; }));
    // Counted after the return to cover, when the whole clip has played: a swap repeated in each
    // frame past 0.4 would show here.
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(Player, TheStandingSwapChangesTheGunPastTwoTenthsAndAimsTheNewOne) {
    player_->OnFireBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player_->IsCrossHairAimState(); }));
    std::vector<float> at;
    Weapons().OnGunChanged.Add([&](battle::WeaponArmPlayer*) { at.push_back(player_->stateInfo.normalizedTime); });
    player_->OnChangeWeaponBtnClick();
    // The swap began with the first gun raised, in AttackIdle1; it ends in AttackIdle2 because the
    // gun now in hand is the second.
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::AttackIdle2; }));
    ASSERT_EQ(at.size(), 1u);
    EXPECT_GT(at[0], 0.2f);
    EXPECT_LE(at[0], 0.25f + 1e-4f);
}

TEST_F(Player, AGrenadeLeavesTheHandPastEightTenthsAndTheGunReturnsAtTheEnd) {
    const int stock = Pa().Grenade();
    float thrownAt = -1;
    player_->OnGrenadeBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::AttackIdle3; }));
    // The grenade is held in AttackIdle3 until fire is pressed; that press starts the throw.
    player_->OnFireBtnPress(true);
    ASSERT_TRUE(StepUntil([&] {
        // The condition also records the first frame in which the stock has dropped. The test on
        // `thrownAt` keeps later frames from overwriting it.
        if (thrownAt < 0 && Pa().Grenade() < stock) thrownAt = player_->stateInfo.normalizedTime;
        return player_->currentState == S::CrouchIdle;
    }));
    EXPECT_EQ(Pa().Grenade(), stock - 1);
    // Read after the frame that threw it: one frame past the step that saw the clip pass 0.8.
    EXPECT_GT(thrownAt, 0.85f - 1e-4f);
    EXPECT_LE(thrownAt, 0.9f + 1e-4f);
    EXPECT_EQ(Weapons().CurWeapon.Get(), Weapons().weaponSlot1.Get());
}

TEST_F(Player, AGrenadeHeldTooLongThrowsItself) {
    player_->OnGrenadeBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::AttackIdle3; }));
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::Attack3; }, 0.05f, 200));
    // Fire was not pressed. The throwing clip has only just begun and cannot have passed six runs,
    // so this time is that of the holding clip, which had looped more than six times.
    EXPECT_GT(player_->stateInfo.normalizedTime, 6.0f);
}

TEST_F(Player, AnEmptyMagazineIsChangedAfterTheCountdown) {
    player_->OnFireBtnClick();
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::AttackIdle1; }));
    // Despite its name, this field is used here as the number of rounds in the magazine: zero is
    // empty, and EquipP4Mag is a full one.
    Weapons().CurWeapon->PlayerArchiveId = 0;
    ASSERT_TRUE(StepUntil([&] { return Panel().IsChangingMag(); }));
    EXPECT_EQ(player_->currentState, S::CrouchChangeMag);
    // The rounds come at the end of the change. While the panel is still counting down, the
    // magazine stays empty.
    EXPECT_EQ(Weapons().CurWeapon->PlayerArchiveId, 0);
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::CrouchIdle; }, 0.25f));
    EXPECT_EQ(Weapons().CurWeapon->PlayerArchiveId, Weapons().CurWeapon->WeaponData()->EquipP4Mag());
}

TEST_F(Player, AMoveDuringTheChangeOwesTheMagazineUntilArrival) {
    // A magazine that is not yet empty, so the change has to come from the button.
    Weapons().CurWeapon->PlayerArchiveId = 3;
    player_->OnChangeMagBtnClick();
    ASSERT_TRUE(StepUntil([&] { return Panel().IsChangingMag(); }));
    player_->OnGoRightBtnClick();
    EXPECT_TRUE(player_->reloadPending);
    Step(1, 0.05f);
    // The table lets CrouchChangeMag go to Run, so the move breaks off the change. The flag
    // remembers that the magazine is still owed.
    EXPECT_EQ(player_->currentState, S::Run);
    EXPECT_EQ(player_->RoleNavBase()->CurPointIndex, 1);
    ASSERT_TRUE(StepUntil([&] { return !player_->reloadPending; }, 0.25f));
    EXPECT_FALSE(Panel().IsChangingMag());
    EXPECT_EQ(player_->currentState, S::CrouchIdle);
    // On arrival the magazine is full and the panel shows no change running, so the debt is
    // settled without a second press of the button.
    EXPECT_EQ(Weapons().CurWeapon->PlayerArchiveId, Weapons().CurWeapon->WeaponData()->EquipP4Mag());
}

// --- the damage rule ---

struct DamageCase {
    const char* name;
    int damage;
    bool weapon;
    int pierceOverDefence;  // pierce - defence
    float noise;
    int expected;
};

class PlayerDamage : public Player, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerDamage, FollowsTheDefenceRule) {
    const DamageCase& c = GetParam();
    // Replaces the engine's random source with one that hands out the noise of this case, which
    // makes the result exact. The engine takes ownership.
    auto random = std::make_unique<engine::ScriptedRandom>();
    random->PushFloat(c.noise);
    Eng().SetRandom(std::move(random));
    battle::HpDamage* hp = player_->HpDamage();
    hp->SetIsInvincible(false);
    // Far more than the largest expected damage of 700, so no case kills the player and the loss
    // can be read in full.
    hp->hpTotal = hp->hp = 1000000;
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    hit->Damage = c.damage;
    if (c.weapon) {
        battle::WeaponArmPlayer* weapon = Weapons().weaponSlot2.Get();
        const int defence = Pa().RoleData()->TotalData().Def;
        // Built from the player's actual defence, so the difference is the one the case names
        // whatever that defence is. A difference of -100 means the defence is 100 above the
        // pierce.
        weapon->WeaponData()->equipP11Pierce = defence + c.pierceOverDefence;
        hit->WeaponArmPlayer = weapon;
    }
    bool fromDamage = false;
    player_->OnHpChanged.Add([&](bool damaged) { fromDamage = damaged; });
    player_->OnTakeDamage(hit);
    EXPECT_EQ(hit->FinalDamage, c.expected);
    EXPECT_EQ(hp->hp, 1000000 - c.expected);
    EXPECT_TRUE(fromDamage);
}

// The rows with a weapon fit damage x 100 / (100 - difference) plus the noise, rounded down: 37 +
// 2.5 gives 39, and 40 x 100 / 200 gives 20. At 99 the divisor is 1, so 7 becomes 700. At 100 it
// would be zero; the damage is then multiplied by 100 and the noise of 5 leaves no trace. Without
// a weapon the 37 passes unchanged, noise or not. The result is never below 1.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerDamage,
                         ::testing::Values(DamageCase{"NoWeaponNoDefence", 37, false, 0, 4.9f, 37},
                                           DamageCase{"EvenDefenceAddsTheNoise", 37, true, 0, 2.5f, 39},
                                           DamageCase{"NegativeNoiseFloors", 37, true, 0, -0.5f, 36},
                                           DamageCase{"DefenceHalves", 40, true, -100, 0.0f, 20},
                                           DamageCase{"PierceFarAboveMultiplies", 7, true, 100, 5.0f, 700},
                                           DamageCase{"PierceAtTheEdgeDividesByOne", 7, true, 99, 0.0f, 700},
                                           DamageCase{"ZeroStillHurtsOne", 0, false, 0, 0.0f, 1},
                                           DamageCase{"NegativeStillHurtsOne", -20, true, 0, -5.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, InvincibleOrDeadTakesNothingAndALethalHitKillsOnce) {
    battle::HpDamage* hp = player_->HpDamage();
    ASSERT_TRUE(hp->IsInvincible());  // the birth's five seconds
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    // The hit names no weapon, so neither defence nor noise applies and it would take exactly 50.
    hit->Damage = 50;
    const int full = hp->hp;
    player_->OnTakeDamage(hit);
    EXPECT_EQ(hp->hp, full);

    int kills = 0;
    UI()->OnRoleKilled.Add([&](const battle::RoleNavData& data) {
        EXPECT_EQ(data.Role, player_);
        EXPECT_EQ(data.WeaponArmPlayerData, hit);
        ++kills;
    });
    hp->SetIsInvincible(false);
    // Less than the hit's 50, so the hit points must stop at 0 and not go to -20.
    hp->hp = 30;
    player_->OnTakeDamage(hit);
    EXPECT_EQ(hp->hp, 0);
    EXPECT_TRUE(hp->IsDead());
    player_->OnTakeDamage(hit);
    // The second hit finds the player dead and must not report another kill.
    EXPECT_EQ(kills, 1);
    Step(1);
    // The hit sets the dead flag at once; the state follows in the next frame.
    EXPECT_EQ(player_->currentState, S::Death);
    player_->OnFireBtnClick();
    // Asks directly, past the gates of the button handlers, so here the transition table itself
    // has to refuse.
    player_->RequestState(S::CrouchIdle);
    Step(1);
    EXPECT_EQ(player_->currentState, S::Death);
}

// --- birth and aid ---

TEST_F(Player, TheBirthRevivesInCoverWithFullHitPointsAndFiveSecondsOfInvincibility) {
    battle::HpDamage* hp = player_->HpDamage();
    hp->hp = 0;
    hp->SetIsDead(true);
    Step(1);
    ASSERT_EQ(player_->currentState, S::Death);
    std::vector<bool> changes;
    player_->OnHpChanged.Add([&](bool damaged) { changes.push_back(damaged); });
    // Entering the scene may have logged a birth already, so the lines are compared with a count
    // taken beforehand.
    const int births = CountLog("玩家角色出现！+");
    player_->Birth();
    EXPECT_EQ(CountLog("玩家角色出现！+"), births + 1);
    EXPECT_EQ(CountLog("玩家角色出现！-"), births + 1);
    // One notice, and it says the change is not from damage, so listeners can tell a revival from
    // a hit.
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The birth sets Identity directly. A request could not do this, because Death accepts none,
    // while Identity accepts whatever comes next.
    EXPECT_EQ(player_->currentState, S::Identity);
    EXPECT_FALSE(hp->IsDead());
    EXPECT_EQ(hp->hp, Pa().RoleData()->TotalData().Hp);
    EXPECT_TRUE(hp->IsInvincible());
    ASSERT_TRUE(StepUntil([&] { return player_->currentState == S::CrouchIdle; }));
    // 20 steps of 0.25 s are the five seconds of invincibility.
    Step(20, 0.25f);
    EXPECT_FALSE(hp->IsInvincible());
}

TEST_F(Player, AnAidKitHealsUpToFullAndIsSpentOnlyWhenItHelps) {
    battle::HpDamage* hp = player_->HpDamage();
    const int kits = Pa().Aid();
    ASSERT_GT(kits, 0);
    player_->OnAidBtnClick();
    EXPECT_EQ(Pa().Aid(), kits);  // full: nothing spent
    hp->hp = hp->hpTotal - 100;
    player_->OnAidBtnClick();
    EXPECT_EQ(Pa().Aid(), kits - 1);
    // The kit brings the hit points to the total and not beyond it.
    EXPECT_EQ(hp->hp, hp->hpTotal);
    hp->hp = 0;
    hp->SetIsDead(true);
    player_->OnAidBtnClick();
    // Healing is refused for the dead along both ways, the button and AddHp, and the button spends
    // no kit.
    player_->AddHp(50);
    EXPECT_EQ(Pa().Aid(), kits - 1);
    EXPECT_EQ(hp->hp, 0);
    // Takes away all remaining kits. The player is then marked alive, so the empty stock is the
    // one thing left that can stop the healing.
    core::GameHelper::Instance().LostReward("62001", Pa().Aid(), core::ObtainMethodType::Battle);
    hp->SetIsDead(false);
    player_->OnAidBtnClick();
    EXPECT_EQ(hp->hp, 0);
}

TEST_F(Player, TheCapsuleAndTheCrosshairFollowTheState) {
    // The two sets share no state. Identity, StandIdle, StandIdle0, StandChangeWeapon and Run are
    // in neither: the player stands there without a crosshair.
    const std::set<PlayerState> crouched = {S::CrouchIdle, S::CrouchChangeWeapon, S::CrouchChangeMag,
                                            S::AttackIdle3, S::Attack3, S::Death};
    const std::set<PlayerState> aiming = {S::AttackIdle1, S::AttackIdle2, S::AttackIdle4, S::Attack1, S::Attack2, S::Attack4};
    auto* capsule = player_->GetComponent<engine::MovementCapsule>();
    player_->HpDamage()->SetIsInvincible(true);
    for (int i = 0; i < kStates; ++i) {
        Put(At(i));
        player_->reloadPending = false;
        // Read before the step, since a frame may carry the player on to another state. The
        // capsule, on the other hand, is set during the frame and is checked after it.
        EXPECT_EQ(player_->IsCrossHairAimState(), aiming.count(At(i)) == 1) << i;
        Step(1, 0.05f);
        const bool low = crouched.count(At(i)) == 1;
        EXPECT_EQ(capsule->height, low ? player_->crouchHeight : player_->standHeight) << i;
        EXPECT_EQ(capsule->center, low ? player_->crouchCenter : player_->standCenter) << i;
    }
}

TEST_F(Player, DamagePointsAreWhereEnemiesAim) {
    const engine::Vec3 point = player_->GetRandomDamagePoint();
    bool found = false;
    // The choice is random, so a match with any of the points will do.
    for (const auto& p : player_->damagePoints) found = found || p->GetPosition() == point;
    EXPECT_TRUE(found);
    player_->damagePoints.clear();
    // With no points set, enemies aim at the role's own position. The single log line also shows
    // that the first call, which had points, did not complain.
    EXPECT_EQ(player_->GetRandomDamagePoint(), player_->GetTransform()->GetPosition());
    EXPECT_EQ(CountLog("缺少玩家伤害点设定!"), 1);
}

}  // namespace
