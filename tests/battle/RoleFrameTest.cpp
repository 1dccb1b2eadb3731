// The pieces the role kinds share: the state-machine frame (requests, the transition table,
// the late step), the kill report, and the death clean-up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NavAgent.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RoleStateMachine.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/TestRole.h"

namespace {

using battle::DamageType;
using namespace testsupport::battlejson;

// A small state set to run the state machine with. Identity has a second meaning: as a pending
// state it says that nothing has been requested, so it cannot serve as a request itself.
enum class Walker { Identity = 0, Death = 1, Idle = 2, Walk = 3, Attack = 4 };

// A ring, Idle to Walk to Attack and back to Idle, with Death open from everywhere. It refuses
// Identity to Attack and accepts Death to Death, so the special treatment of Identity and Death
// seen in the cases below comes from the machine and not from this table.
bool Allows(Walker from, Walker to) {
    return (from == Walker::Idle && to == Walker::Walk) || (from == Walker::Walk && to == Walker::Attack) ||
           (from == Walker::Attack && to == Walker::Idle) || to == Walker::Death;
}

struct RequestCase {
    Walker current;
    std::vector<Walker> requests;  // in the frame's order
    Walker result;
};

class StateFrame : public ::testing::TestWithParam<RequestCase> {};

TEST_P(StateFrame, TheLastRequestIsJudgedByTheTableAndAlwaysCleared) {
    battle::RoleStateMachine<Walker> frame;
    frame.currentState = GetParam().current;
    // All requests are made before the single ApplyPendingState, as when several callers ask
    // within one frame.
    for (Walker w : GetParam().requests) frame.RequestState(w);
    frame.ApplyPendingState(Allows);
    EXPECT_EQ(frame.currentState, GetParam().result);
    EXPECT_EQ(frame.pendingState, Walker::Identity);
}

// The two rows with a pair of requests show the rule. From Idle, Attack then Walk gives Walk,
// because Walk came last and is allowed. Walk then Attack stays in Idle: the refused last request
// does not bring the earlier one back.
INSTANTIATE_TEST_SUITE_P(
    Battle, StateFrame,
    ::testing::Values(RequestCase{Walker::Identity, {Walker::Attack}, Walker::Attack},  // Identity accepts any
                      RequestCase{Walker::Death, {Walker::Idle}, Walker::Death},        // Death accepts none
                      RequestCase{Walker::Idle, {Walker::Walk}, Walker::Walk},
                      RequestCase{Walker::Idle, {Walker::Attack}, Walker::Idle},
                      RequestCase{Walker::Idle, {Walker::Attack, Walker::Walk}, Walker::Walk},
                      RequestCase{Walker::Idle, {Walker::Walk, Walker::Attack}, Walker::Idle},
                      RequestCase{Walker::Walk, {}, Walker::Walk}, RequestCase{Walker::Walk, {Walker::Death}, Walker::Death}));

// `path` and `role` are null until Enter has run, so every test here begins with it.
class RoleFrame : public testsupport::BattleFixture {
protected:
    void Enter() {
        // The role, scene and level files are written first, because the archive and the scene are
        // loaded from them right after.
        WriteRoles();
        WriteBattleScene();
        // With maxBirthCount 1 on the level's one enemy path, a single kill leaves no enemy to
        // come, which the kill test relies on when it expects the level to be clear.
        WriteLevel("Level_81101",
                   Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}, {"maxBirthCount", 1}})},
                                   LinkedPoints("EnemyBattlePaths/Path", 2))},
                         {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {}));
        LoadArchive();
        EnterScene("Chapter1");
        path = UI()->GetLevelLoader()->LevelObject()->FindChild("EnemyBattlePaths/Path")->GetComponent<battle::BattlePathEnemy>();
        path->RoleBirth();
        role = dynamic_cast<testsupport::TestRole*>(path->PathRole());
    }
    battle::BattlePathEnemy* path = nullptr;
    testsupport::TestRole* role = nullptr;
};

TEST_F(RoleFrame, TheLateStepIsSkippedWhileTheAnimatorBlends) {
    Enter();
    engine::Animator* animator = role->Anim();
    ASSERT_NE(animator, nullptr);
    // A machine of the test's own that merely reads the role's animator, so the role's real state
    // has no part in the results.
    battle::RoleStateMachine<Walker> frame;
    EXPECT_TRUE(frame.TakeStateInfo(animator, true));
    EXPECT_TRUE(frame.stateInfo.IsName("Idle"));
    animator->SetTrigger("hit");
    Step(1);
    // One frame after the trigger the animator is between two clips. The state info would be
    // ambiguous there, so the late step gets false and is left out.
    EXPECT_FALSE(frame.TakeStateInfo(animator, true));
    Step(2);
    animator->Play("Victory");
    Step(10);  // 2.5 s of a 2.4 s loop
    ASSERT_TRUE(frame.TakeStateInfo(animator, true));
    // 2.5 s of a 2.4 s clip is a normalized time of about 1.04, just past one full run, and that
    // counts as finished even though the clip loops.
    EXPECT_TRUE(frame.IsClipFinished(animator, engine::AnimHash("Victory")));
    EXPECT_FALSE(frame.IsPlayingClip(animator, engine::AnimHash("Idle")));
    role->GetGameObject()->SetActive(false);
    // The second argument decides about a hidden role: with true its state info is refused, with
    // false it is taken all the same.
    EXPECT_FALSE(frame.TakeStateInfo(animator, true));
    EXPECT_TRUE(frame.TakeStateInfo(animator, false));
}

struct KillCase {
    DamageType damage;
    int deathType;
};

// RoleFrame already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class KillReport : public RoleFrame, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillReport, StopsDiesCountsOnThePathAndEntersTheKillChain) {
    Enter();
    int deaths = 0;
    // Both listeners are in place before Die. No frame is stepped afterwards, so everything
    // checked below has to happen within that one call.
    role->HpDamage()->OnDeath.Add([&] { ++deaths; });
    std::vector<battle::RoleNavData> reported;
    UI()->OnRoleKilled.Add([&](const battle::RoleNavData& d) { reported.push_back(d); });
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    hit->DamageType = GetParam().damage;

    role->Die(hit);

    EXPECT_FALSE(role->RoleNavBase()->IsNaving());
    EXPECT_TRUE(role->HpDamage()->IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(role->HpDamage()->ShowDeathBody());
    EXPECT_EQ(role->Anim()->GetInteger("deathType"), GetParam().deathType);
    EXPECT_EQ(path->killCount, 1);
    ASSERT_EQ(reported.size(), 1u);
    // The report must name the path and the role and carry the same hit object that killed, not an
    // equal copy.
    EXPECT_EQ(reported[0].NavPath.Get(), path);
    EXPECT_EQ(reported[0].Role.Get(), role);
    EXPECT_EQ(reported[0].WeaponArmPlayerData, hit);
    EXPECT_TRUE(UI()->GetPathController()->IsEnemyClear());
}

// A hit on the head gives death type 1; every other type listed, Identity included, gives 0.
INSTANTIATE_TEST_SUITE_P(Battle, KillReport,
                         ::testing::Values(KillCase{DamageType::DamageHead, 1}, KillCase{DamageType::DamageBody, 0},
                                           KillCase{DamageType::DamageExplode, 0}, KillCase{DamageType::DamageCritical, 0},
                                           KillCase{DamageType::DamageSkillAtk, 0}, KillCase{DamageType::Identity, 0}));

TEST_F(RoleFrame, ADeadRoleIsHiddenAfterItsHideTimeWithItsBodyRestored) {
    Enter();
    role->Die(std::make_shared<battle::WeaponArmPlayerData>());
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(role->UpdateDeathCleanUp(0.25f)) << i;  // 2 s: still shown
    // The ninth call brings the time to 2.25 s, past the hide time. False tells the caller that
    // the clean-up is over; by then the role is hidden and its body no longer marked as dead.
    EXPECT_FALSE(role->UpdateDeathCleanUp(0.25f));
    EXPECT_FALSE(role->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(role->HpDamage()->ShowDeathBody());
}

TEST_F(RoleFrame, ARoleWithoutAHideTimeStaysShown) {
    Enter();
    // Zero switches hiding off and does not mean at once: after 40 calls of 0.25 s, 10 s in all,
    // the role still stands there.
    role->deathHideTime = 0;
    role->Die(std::make_shared<battle::WeaponArmPlayerData>());
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(role->UpdateDeathCleanUp(0.25f));
    EXPECT_TRUE(role->GetGameObject()->ActiveSelf());
}

}  // namespace
