/*
 * Records a role level-up when GameHelper reports it and shows the card later, when EnterShow is
 * called. Confirming the card closes it and exits the battle as passed.
 */
#include "src/battle_ui/PanelBattleLevelUp.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/frontend/PanelLevelUp.h"
#include "src/platform/AnalyseUtil.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleLevelUp, "battle_ui.PanelBattleLevelUp") {
    t.Field("panelLevelUp", &PanelBattleLevelUp::panelLevelUp);
}

void PanelBattleLevelUp::Awake() {
    _battleUIController = GetComponent<BattleUIController>();
    if (frontend::PanelLevelUp* card = panelLevelUp.Get()) {
        // The card keeps this callback, so it captures a handle that turns null if this component
        // is destroyed first.
        engine::Handle<PanelBattleLevelUp> self(this);
        card->OnOkBtnClick = [self](engine::GameObject* b) {
            if (PanelBattleLevelUp* p = self.Get()) p->OnDoneBtnClick(b);
        };
    }
    core::GameHelper::Instance().OnRoleLevelUp.Add(this, &PanelBattleLevelUp::OnRoleLevelUp);
}

// GameHelper outlives the battle scene, so the subscription made in Awake has to be removed here
// or it would call a destroyed object.
void PanelBattleLevelUp::OnDestroy() {
    core::GameHelper::Instance().OnRoleLevelUp.Remove(this, &PanelBattleLevelUp::OnRoleLevelUp);
}

// Only notes the event and passes the levels to the card; nothing is opened in the middle of the
// fight.
void PanelBattleLevelUp::OnRoleLevelUp(int oldLevel, int newLevel) {
    hasLevelUp_ = true;
    if (frontend::PanelLevelUp* card = panelLevelUp.Get()) card->ChangeLevel(oldLevel, newLevel);
}

void PanelBattleLevelUp::OnDoneBtnClick(engine::GameObject*) {
    platform::AnalyseUtil::CountEventOnceTutorial("等级提升点击确定");
    if (frontend::PanelLevelUp* card = panelLevelUp.Get()) card->GetGameObject()->SetActive(false);
    if (BattleUIController* ui = _battleUIController.Get()) ui->BattleExit(LevelState::Pass);
}

// The panels are hidden first, so that the card opens after them and is not closed by the same
// step.
void PanelBattleLevelUp::EnterShow() {
    if (BattleUIController* ui = _battleUIController.Get()) ui->HideAllPanel();
    if (frontend::PanelLevelUp* card = panelLevelUp.Get()) card->EnterShow();
}

}  // namespace battle_ui
