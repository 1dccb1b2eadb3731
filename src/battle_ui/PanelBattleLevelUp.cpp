#include "src/battle_ui/PanelBattleLevelUp.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleLevelUp, "battle_ui.PanelBattleLevelUp") {
    t.Field("panelLevelUp", &PanelBattleLevelUp::panelLevelUp);
}

void PanelBattleLevelUp::Awake() {
    _battleUIController = GetComponent<BattleUIController>();
    core::GameHelper::Instance().OnRoleLevelUp.Add(this, &PanelBattleLevelUp::OnRoleLevelUp);
}

void PanelBattleLevelUp::OnDestroy() {
    core::GameHelper::Instance().OnRoleLevelUp.Remove(this, &PanelBattleLevelUp::OnRoleLevelUp);
}

void PanelBattleLevelUp::OnRoleLevelUp(int, int) { hasLevelUp_ = true; }

void PanelBattleLevelUp::EnterShow() {
    if (BattleUIController* ui = _battleUIController.Get()) ui->HideAllPanel();
    if (engine::GameObject* panel = panelLevelUp.Get()) panel->SetActive(true);
}

}  // namespace battle_ui
