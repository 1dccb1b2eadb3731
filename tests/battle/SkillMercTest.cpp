// Mercenary skills on stepped time: the effects of each kind, the side-by-target matrix, and
// the lifecycles of timed, passive and hold skills against the player's hit points.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/SkillMerc.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/MercSkillData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::MercSkillEffect;
using Kind = data::MercSkillData::SkillType;
using Target = data::MercSkillData::SkillTarget;

// `param1` is the strength of the effect; `duration` and `cd` are in seconds. Type, target and
// conditions keep their defaults until a test sets them.
std::shared_ptr<data::MercSkillData> Skill(int effect, int param1, int duration = 0, int cd = 0) {
    auto skill = std::make_shared<data::MercSkillData>();
    skill->EffectID = effect;
    skill->EffectParam1 = param1;
    skill->EffectParam2 = duration;
    skill->CD = cd;
    return skill;
}

// --- effects ---

struct EffectCase {
    int effect;
    int param;
    // Attack and damage taken are percentages with 100 as neutral, while the bonus is a plain
    // number with 0 as neutral.
    float attack;
    float taken;
    int bonus;
};

class SkillEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SkillEffect, EachKindSetsItsValue) {
    const EffectCase& c = GetParam();
    MercSkillEffect effect;
    // A fresh effect is zero and not neutral. Percentages multiply, so a sum must call ResetEffect
    // first or it would stay at 0.
    EXPECT_EQ(effect.AttackPercent, 0.0f) << "zero until set";
    effect.SetFromSkill(Skill(c.effect, c.param));
    EXPECT_EQ(effect.AttackPercent, c.attack);
    EXPECT_EQ(effect.DamageTakenPercent, c.taken);
    EXPECT_EQ(effect.BonusValue, c.bonus);
}

// Kinds 1 and 3 store the parameter as attack. Kind 2 subtracts it from 100, so 30 gives 70, and
// 120 stops at 0 instead of reaching -20. Kind 4 stores a bonus, and the unknown kind 9 leaves
// everything neutral.
INSTANTIATE_TEST_SUITE_P(ByEffect, SkillEffect,
                         ::testing::Values(EffectCase{1, 150, 150, 100, 0}, EffectCase{2, 30, 100, 70, 0},
                                           EffectCase{2, 120, 100, 0, 0}, EffectCase{3, 80, 80, 100, 0},
                                           EffectCase{4, 25, 100, 100, 25}, EffectCase{9, 25, 100, 100, 0}));

TEST(SkillEffectCombine, PercentagesMultiplyAndBonusesAdd) {
    MercSkillEffect sum;
    sum.ResetEffect();
    MercSkillEffect a;
    a.SetFromSkill(Skill(1, 150));
    // Set by hand because kind 1 gives no bonus, and the test wants both rules in one effect.
    a.BonusValue = 5;
    sum.SetFromSkill(a);
    sum.SetFromSkill(a);
    // 100 x 150 / 100 = 150, then 150 x 150 / 100 = 225. The bonus goes from 0 to 5 to 10.
    EXPECT_FLOAT_EQ(sum.AttackPercent, 225.0f);
    EXPECT_FLOAT_EQ(sum.DamageTakenPercent, 100.0f);
    EXPECT_EQ(sum.BonusValue, 10);
}

class SideMatrix : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SideMatrix, ASideCombinesTheTargetsThatConcernIt) {
    // The relation is not symmetric. Side All accepts any target, yet a skill aimed at All (column
    // 0) counts for no other side. Merc and Player each accept FriendShip, and FriendShip accepts
    // both of them and itself.
    const auto [side, target] = GetParam();
    // Rows: All, Enemy, Merc, Player, FriendShip, an invalid side; columns the targets 0..4.
    const bool expected[6][5] = {{true, true, true, true, true},     {false, true, false, false, false},
                                 {false, false, true, false, true},  {false, false, false, true, true},
                                 {false, false, true, true, true},   {false, false, false, false, false}};
    // Row 5 becomes the value 9, which matches no side and must combine nothing.
    const auto sideValue = static_cast<Target>(side == 5 ? 9 : side);
    auto skill = Skill(1, 200);
    skill->Target = static_cast<Target>(target);
    MercSkillEffect other;
    other.SetFromSkill(skill);
    MercSkillEffect sum;
    sum.ResetEffect();
    sum.SetFromSkill(sideValue, other);
    // A match gives 100 x 200 / 100 = 200; otherwise the sum stays at the neutral 100.
    EXPECT_EQ(sum.AttackPercent, expected[side][target] ? 200.0f : 100.0f);
}

INSTANTIATE_TEST_SUITE_P(AllPairs, SideMatrix, ::testing::Combine(::testing::Range(0, 6), ::testing::Range(0, 5)));

// --- lifecycles ---

class Skills : public testsupport::BattleFixture {
protected:
    // The base fixture must be set up before a scene can be entered. If the assertion fails, gtest
    // skips the test body, so the tests may use the pointers unchecked.
    void SetUp() override {
        BattleFixture::SetUp();
        EnterScene("Chapter1", 4);
        player_ = UI()->GetRolePlayer();
        ASSERT_NE(player_, nullptr);
        hp_ = player_->HpDamage();
        // With a total of 1000, a condition of 30 percent lies at 300 hit points and a heal of 10
        // is easy to read off.
        hp_->hpTotal = 1000;
        hp_->hp = 1000;
        skill_ = engine::GameObject::Create("Skill")->AddComponent<battle::SkillMerc>();
        skill_->OnExecuteChanged = [this] { ++executeChanges_; };
    }
    // The data is assigned before EnterShow starts the skill. The test keeps its own pointer to
    // the same data and can change a condition later.
    void Give(std::shared_ptr<data::MercSkillData> skill) {
        skill_->Skill = std::move(skill);
        skill_->EnterShow();
    }
    battle::RolePlayer* player_ = nullptr;
    battle::HpDamage* hp_ = nullptr;
    battle::SkillMerc* skill_ = nullptr;
    int executeChanges_ = 0;
};

TEST_F(Skills, ATimedSkillRunsItsDurationAndCoolsDownFromTheFiring) {
    // Two seconds of effect within four seconds of cooldown, so the end of the effect and the
    // return of readiness fall on different frames.
    auto skill = Skill(1, 150, 2, 4);
    skill->Type = Kind::Driving;
    Give(skill);
    Step(2);
    EXPECT_EQ(skill_->FireCount, 0) << "a driving skill waits for its button";
    ASSERT_TRUE(skill_->Fire());
    EXPECT_FALSE(skill_->IsReady);
    EXPECT_FALSE(skill_->IsExecuteOver);
    EXPECT_EQ(skill_->skillEffect.AttackPercent, 150.0f);
    EXPECT_FLOAT_EQ(skill_->CoolDownLeftPercent(), 1.0f);
    Step(7);  // 1.75 s
    EXPECT_FALSE(skill_->IsExecuteOver);
    Step(1);  // 2 s
    EXPECT_TRUE(skill_->IsExecuteOver);
    EXPECT_EQ(skill_->skillEffect.AttackPercent, 100.0f);
    // Two of four seconds are left. A cooldown counted from the end of the effect would still read
    // 1.0 here.
    EXPECT_FLOAT_EQ(skill_->CoolDownLeftPercent(), 0.5f);
    Step(7);
    EXPECT_FALSE(skill_->IsReady);
    Step(1);  // 4 s
    EXPECT_TRUE(skill_->IsReady);
    EXPECT_EQ(skill_->CoolDownLeftPercent(), 0.0f);
}

TEST_F(Skills, ASkillWithoutACooldownIsReadyTheFrameAfterItFired) {
    auto skill = Skill(1, 150, 1, 0);
    skill->Type = Kind::Driving;
    Give(skill);
    skill_->Fire();
    // A cooldown of zero must yield 0 and not a division by zero.
    EXPECT_EQ(skill_->CoolDownLeftPercent(), 0.0f);
    // Only 0.25 s of the one-second effect has run, so readiness does not wait for the effect to
    // end.
    Step(1);
    EXPECT_TRUE(skill_->IsReady);
}

TEST_F(Skills, APassiveSkillFiresBelowItsShareAgainWhileBelow) {
    auto skill = Skill(4, 10, 1, 2);
    skill->CondID = 1;
    skill->CondParam = 30;
    skill->Target = Target::Player;
    Give(skill);
    // 400 of 1000 is 40 percent, above the limit of 30; the 200 set later is 20 percent and fires
    // within one frame.
    hp_->hp = 400;
    Step(4);
    EXPECT_EQ(skill_->FireCount, 0);
    hp_->hp = 200;
    Step(1);
    EXPECT_EQ(skill_->FireCount, 1);
    EXPECT_EQ(hp_->hp, 210) << "healed once";
    Step(8);  // ready again after 2 s, still below
    // After the first heal 210 is still under 300, so the skill fires again as soon as its two
    // seconds are over, and the next heal gives 220.
    EXPECT_EQ(skill_->FireCount, 2);
    EXPECT_EQ(hp_->hp, 220);
}

TEST_F(Skills, AHoldSkillRunsWhileItsConditionHoldsAndNeverHeals) {
    auto skill = Skill(4, 10, 0, 5);
    skill->HoldID = 2;
    skill->CondID = 1;
    skill->CondParam = 30;
    Give(skill);
    hp_->hp = 200;
    Step(1);
    EXPECT_FALSE(skill_->IsExecuteOver);
    // Still ready while running: the cooldown of 5 does not block a hold skill.
    EXPECT_TRUE(skill_->IsReady);
    EXPECT_EQ(skill_->skillEffect.BonusValue, 10);
    Step(8);
    // One firing spans the whole time the condition holds; the frames in between add none.
    EXPECT_EQ(skill_->FireCount, 1);
    EXPECT_EQ(hp_->hp, 200);
    hp_->hp = 500;
    Step(1);
    EXPECT_TRUE(skill_->IsExecuteOver);
    EXPECT_EQ(skill_->skillEffect.BonusValue, 0);
    hp_->hp = 100;
    Step(1);
    // This is ten frames, or 2.5 s, after the first firing and so well inside the cooldown of 5.
    // The condition alone restarts the skill.
    EXPECT_EQ(skill_->FireCount, 2);
    EXPECT_EQ(hp_->hp, 100);
}

TEST_F(Skills, TheConditionNeedsHitPointsToCompare) {
    auto skill = Skill(1, 150);
    skill->CondID = 3;
    skill->CondParam = 50;
    Give(skill);
    // At 1000 of 1000 the share is 100 percent: condition 3 accepts it against 50, and condition 2
    // below accepts it against 100.
    EXPECT_TRUE(skill_->CheckCondition());
    skill->CondID = 2;
    skill->CondParam = 100;
    EXPECT_TRUE(skill_->CheckCondition());
    hp_->hpTotal = 0;
    // The same condition held a moment ago; without a total there is no share to compare, so the
    // answer is false.
    EXPECT_FALSE(skill_->CheckCondition());
    skill->CondID = 7;
    // The total is restored first, so the false below comes from the unknown condition 7 and not
    // from the zero.
    hp_->hpTotal = 1000;
    EXPECT_FALSE(skill_->CheckCondition());
}

}  // namespace
