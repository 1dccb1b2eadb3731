#pragma once
// The mercenaries' skill buttons, one per fielded mercenary, and the factor by which their
// running skills change a hit. The factor is read from one shared accumulator, refilled by
// every query.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"
#include "src/battle/SkillMerc.h"
#include "src/data/MercSkillData.h"
#include "src/data/RoleType.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class ProgressBar;
}  // namespace engine::ui
namespace archive {
class MercDataArchive;
}  // namespace archive

namespace battle_ui {

/// One mercenary's skill button.
class BattleItemSkillMerc : public engine::Behaviour {
    LS_COMPONENT(BattleItemSkillMerc, engine::Behaviour)
public:
    using SkillStateDelegate = engine::Event<>;

    /// Raised when the skill's cool-down or execution changes.
    SkillStateDelegate OnSkillChanged;
    engine::Handle<engine::ui::Sprite> mercIcon;
    engine::Handle<engine::ui::ProgressBar> hpProgress;
    engine::Handle<engine::ui::Sprite> skillIcon;
    engine::Handle<engine::ui::Sprite> skillCD;
    engine::Handle<engine::GameObject> readyToUse;

    const std::shared_ptr<archive::MercDataArchive>& MercArchive() const { return mercArchive_; }
    void SetMercArchive(std::shared_ptr<archive::MercDataArchive> value) { mercArchive_ = std::move(value); }
    battle::SkillMerc* MercSkill() const { return mercSkill_.Get(); }

    /// Hidden without a mercenary; else shows it and attaches its skill.
    void Refresh();
    /// Fires a hand-fired skill whose cool-down is over.
    void ManualClickFire();
    /// The skill is fired by hand.
    bool IsManualSkill() const;

protected:
    void Update() override;

private:
    void RefreshSkillState();
    void TryFire();
    battle::SkillMerc* AttachSkill(const std::shared_ptr<data::MercSkillData>& skill);

    std::shared_ptr<archive::MercDataArchive> mercArchive_;
    engine::Handle<battle::SkillMerc> mercSkill_;
};

/// The mercenary skill panel.
class PanelSkillMerc : public engine::Behaviour {
    LS_COMPONENT(PanelSkillMerc, engine::Behaviour)
public:
    /// The skill buttons, in slot order (set on the panel object).
    std::vector<engine::Handle<BattleItemSkillMerc>> skillItems;
    battle::MercSkillEffect totalSkillEffect;

    /// Fills the buttons from the fielded mercenaries.
    void Recalculate();
    /// The effect of the running skills for a side.
    const battle::MercSkillEffect& QuerySkillEffect(data::MercSkillData::SkillTarget side);
    /// The damage factor of the running skills for a shooter and a target kind; 1 when none.
    static float ApplySkillEffect(data::RoleType shooter, data::RoleType target);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnArchiveLoaded();
    void OnSkillItemClick(engine::GameObject* item);
    void OnItemSkillChanged() {}
    float Factor(data::RoleType shooter, data::RoleType target);
};

}  // namespace battle_ui
