#pragma once
// The mercenary-skill panel. For now the damage factor that shots apply: 1, until the
// mercenaries' skills run.

#include "engine/Component.h"
#include "src/data/RoleType.h"

namespace battle_ui {

/// The mercenaries' skill buttons and the factor of their running effects.
class PanelSkillMerc : public engine::Behaviour {
    LS_COMPONENT(PanelSkillMerc, engine::Behaviour)
public:
    /// The damage factor of the running skills for a shooter and a target kind; 1 when none.
    static float ApplySkillEffect(data::RoleType shooter, data::RoleType target);
};

}  // namespace battle_ui
