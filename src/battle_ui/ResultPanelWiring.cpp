/*
 * Chooses between the two ways out of a result panel.
 */
#include "src/battle_ui/ResultPanelWiring.h"

#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleLevelUp.h"

namespace battle_ui {

void LeaveAsPassed(BattleUIController* ui) {
    if (ui == nullptr) return;
    PanelBattleLevelUp* levelUp = ui->panelBattleLevelUp.Get();
    // A missing level-up panel counts as no level-up, so the battle can still be left.
    if (levelUp && levelUp->HasLevelUp())
        levelUp->EnterShow();
    else
        ui->BattleExit(LevelState::Pass);
}

}  // namespace battle_ui
