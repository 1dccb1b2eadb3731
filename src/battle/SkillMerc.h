#pragma once
// A mercenary's skill in battle: its cooldown, its trigger condition on the player's hit
// points and its duration, and the effect it has while it runs. Passive skills fire by
// themselves when their condition holds; driving skills fire when the player taps their button.

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "src/data/MercSkillData.h"

namespace battle {

/// What a running skill does: percentages on damage dealt and taken, and a heal.
class MercSkillEffect {
public:
    std::shared_ptr<data::MercSkillData> Skill;
    float AttackPercent = 0.0f;
    float DamageTakenPercent = 0.0f;
    int BonusValue = 0;

    /// No effect: 100 %, 100 %, no heal.
    void ResetEffect();
    /// The effect of a skill.
    void SetFromSkill(const std::shared_ptr<data::MercSkillData>& skill);
    /// Combines another effect into this one.
    void SetFromSkill(const MercSkillEffect& other);
    /// Combines another effect when its skill's target concerns `side`.
    void SetFromSkill(data::MercSkillData::SkillTarget side, const MercSkillEffect& other);
    /// The other effect's target concerns `side`.
    static bool Concerns(data::MercSkillData::SkillTarget side, data::MercSkillData::SkillTarget target);
};

/// One skill button's skill.
class SkillMerc : public engine::Behaviour {
    LS_COMPONENT(SkillMerc, engine::Behaviour)
public:
    using SkillStateDelegate = engine::Callback<>;

    SkillStateDelegate OnExecuteChanged;
    SkillStateDelegate OnCoolDownChanged;
    MercSkillEffect skillEffect;
    bool IsReady = false;
    bool IsExecuteOver = false;
    std::shared_ptr<data::MercSkillData> Skill;
    int FireCount = 0;
    float CoolDownTime = 0.0f;
    float ExecuteTime = 0.0f;

    /// Ready and idle.
    void EnterShow();
    /// Fires the skill: effect running and cooldown counting.
    bool Fire();
    /// Share of the cooldown still to run, for the button's fill.
    float CoolDownLeftPercent() const;
    /// The condition on the player's hit points holds.
    bool CheckCondition() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateHoldSkill();
    void TryAutoFire();
    void UpdateExecute(float dt);
    void UpdateCoolDown(float dt);
    void ExecuteHold();
    void EndExecute();
    void ApplyHeal();
};

}  // namespace battle
