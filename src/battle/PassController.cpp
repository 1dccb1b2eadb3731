#include "src/battle/PassController.h"

#include "engine/TypeBuilder.h"
#include "src/battle/RoleNavData.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/LevelData.h"

namespace battle {

LS_REGISTER_COMPONENT(PassController, "battle.PassController") {}

PassController::PassController() : condPass(std::make_shared<data::CondPass>()) {}
PassController::~PassController() = default;

void PassController::ParseLevelData(const data::LevelData& levelData) {
    condPass = levelData.MakePassCondition();
    condStars.clear();
    condStars.push_back(levelData.GetStarCondition2());
    condStars.push_back(levelData.GetStarCondition3());
}

// Counting and judging come with the pass rules.
void PassController::OnRoleKilled(const RoleNavData&) {}

// The conditions' progress is reset here once the conditions count it.
void PassController::Reset() {}

}  // namespace battle
