#include "src/battle_ui/PanelSkillMerc.h"

#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelSkillMerc, "battle_ui.PanelSkillMerc") {}

float PanelSkillMerc::ApplySkillEffect(data::RoleType, data::RoleType) { return 1.0f; }

}  // namespace battle_ui
