/*
 * Runs a skill through two independent states, ready or cooling down and idle or executing, and
 * keeps the effect of the running one in skillEffect. A timed skill starts both timers when it
 * fires; a hold skill has no timers and runs as long as its condition on the player's hit points
 * is met. Each state change calls its callback so that listeners can follow. The effect class also
 * combines several effects into one total, filtered by the side they concern.
 */
#include "src/battle/SkillMerc.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle_ui/BattleUIController.h"

namespace battle {

LS_REGISTER_COMPONENT(SkillMerc, "battle.SkillMerc") {}

using Target = data::MercSkillData::SkillTarget;
using Kind = data::MercSkillData::SkillType;

namespace {

// The HoldID whose skill lasts while its condition holds instead of for a set time.
constexpr int kHoldWhileCondition = 2;

// Only a skill for the player's side heals; a target added later does not.
bool HealsThePlayer(Target target) {
    return target == Target::All || target == Target::Merc || target == Target::Player || target == Target::FriendShip;
}

}  // namespace

// --- effect ---

void MercSkillEffect::ResetEffect() {
    // 100 is the neutral value because effects are combined by multiplying percentages. Skill is
    // left as it is.
    AttackPercent = 100.0f;
    DamageTakenPercent = 100.0f;
    BonusValue = 0;
}

// Resets first, so values of an earlier skill never linger and a null skill gives no effect.
// Attack takes the parameter as the whole percentage, while case 2 subtracts it: 30 leaves 70 %
// damage taken, and 100 or more leaves 0.
void MercSkillEffect::SetFromSkill(const std::shared_ptr<data::MercSkillData>& skill) {
    Skill = skill;
    ResetEffect();
    if (skill == nullptr) return;
    switch (skill->EffectID) {
        case 1:
        case 3: AttackPercent = static_cast<float>(skill->EffectParam1); break;
        case 2: DamageTakenPercent = std::max(0.0f, 100.0f - static_cast<float>(skill->EffectParam1)); break;
        case 4: BonusValue = skill->EffectParam1; break;
        default: break;
    }
}

// Percentages multiply and bonuses add: attack 150 with 120 gives 180, damage taken 70 with 50
// gives 35.
void MercSkillEffect::SetFromSkill(const MercSkillEffect& other) {
    AttackPercent = AttackPercent * other.AttackPercent / 100.0f;
    DamageTakenPercent = DamageTakenPercent * other.DamageTakenPercent / 100.0f;
    BonusValue += other.BonusValue;
}

bool MercSkillEffect::Concerns(Target side, Target target) {
    switch (side) {
        case Target::All: return true;
        case Target::Enemy: return target == Target::Enemy;
        case Target::Merc: return target == Target::Merc || target == Target::FriendShip;
        case Target::Player: return target == Target::Player || target == Target::FriendShip;
        case Target::FriendShip: return target == Target::Merc || target == Target::Player || target == Target::FriendShip;
    }
    return false;
}

void MercSkillEffect::SetFromSkill(Target side, const MercSkillEffect& other) {
    if (other.Skill != nullptr && Concerns(side, other.Skill->Target)) SetFromSkill(other);
}

// --- skill ---

void SkillMerc::Awake() { skillEffect.ResetEffect(); }

void SkillMerc::EnterShow() {
    IsReady = true;
    IsExecuteOver = true;
}

// Tests neither readiness nor condition; TryAutoFire does so before calling. Both callbacks run
// before skillEffect takes the new values, so a handler must not read the effect there.
bool SkillMerc::Fire() {
    IsExecuteOver = false;
    OnExecuteChanged();
    IsReady = false;
    OnCoolDownChanged();
    ++FireCount;
    skillEffect.SetFromSkill(Skill);
    ApplyHeal();
    return true;
}

// With a CD of 20 and 5 seconds passed this gives 0.75; it is 0 when ready.
float SkillMerc::CoolDownLeftPercent() const {
    if (IsReady || Skill == nullptr || Skill->CD <= 0) return 0.0f;
    const float cd = static_cast<float>(Skill->CD);
    return std::max(0.0f, (cd - CoolDownTime) / cd);
}

bool SkillMerc::CheckCondition() const {
    if (Skill == nullptr) return false;
    if (Skill->CondID == 0) return true;
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    const RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    const battle::HpDamage* hp = player != nullptr ? player->HpDamage() : nullptr;
    if (hp == nullptr || hp->hpTotal <= 0) return false;
    // 30 of 120 points is 25, so CondID 1 with a parameter of 30 holds. Equality needs a tolerance
    // because the division is seldom exact.
    const double p = static_cast<double>(hp->hp) * 100.0 / static_cast<double>(hp->hpTotal);
    const double c = Skill->CondParam;
    switch (Skill->CondID) {
        case 1: return p < c;
        case 2: return std::abs(p - c) < 0.001;
        case 3: return p > c;
        default: return false;
    }
}

void SkillMerc::Update() {
    if (Skill == nullptr) return;
    if (Skill->HoldID == kHoldWhileCondition) {
        UpdateHoldSkill();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // A skill fired here has this frame's time counted at once by both timers. The cooldown comes
    // last, so a skill that becomes ready can fire itself on the next frame at the earliest.
    TryAutoFire();
    UpdateExecute(dt);
    UpdateCoolDown(dt);
}

void SkillMerc::UpdateHoldSkill() {
    if (Skill->Type != Kind::Passive) return;
    if (!CheckCondition()) {
        EndExecute();
        return;
    }
    // IsReady stays true for a hold skill, so IsExecuteOver is what stops it from starting again
    // every frame.
    if (IsReady && IsExecuteOver) ExecuteHold();
}

void SkillMerc::TryAutoFire() {
    if (Skill->Type == Kind::Passive && IsReady && IsExecuteOver && CheckCondition()) Fire();
}

void SkillMerc::UpdateExecute(float dt) {
    if (IsExecuteOver) return;
    ExecuteTime += dt;
    // EffectParam2 is the duration; with 0 the effect ends in the same update.
    if (ExecuteTime >= static_cast<float>(Skill->EffectParam2)) EndExecute();
}

void SkillMerc::UpdateCoolDown(float dt) {
    if (IsReady) return;
    // Counts from the moment of firing, not from the end of the effect, so the two periods
    // overlap.
    CoolDownTime += dt;
    if (CoolDownTime < static_cast<float>(Skill->CD)) return;
    CoolDownTime = 0.0f;
    IsReady = true;
    OnCoolDownChanged();
}

// Differs from Fire in that no cooldown starts and no heal is given.
void SkillMerc::ExecuteHold() {
    IsExecuteOver = false;
    OnExecuteChanged();
    IsReady = true;
    OnCoolDownChanged();
    ++FireCount;
    skillEffect.SetFromSkill(Skill);
}

void SkillMerc::EndExecute() {
    ExecuteTime = 0.0f;
    // The effect is neutral again before the callback, so listeners that read it see no leftover
    // bonus.
    skillEffect.ResetEffect();
    IsExecuteOver = true;
    OnExecuteChanged();
}

// Heals once per firing. BonusValue is above zero only for an effect of case 4 with a positive
// parameter.
void SkillMerc::ApplyHeal() {
    if (skillEffect.BonusValue <= 0 || Skill == nullptr || !HealsThePlayer(Skill->Target)) return;
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    if (RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr) player->AddHp(skillEffect.BonusValue);
}

}  // namespace battle
