/*
 * Shows why a level was lost and leads out of the battle. The battle interface writes
 * currentFailType first, EnterShow turns it into a localized text, and either button then calls
 * BattleExit with the Fail state.
 */
#include "src/battle_ui/PanelBattleFail.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/LocalizationUtility.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterType.h"
#include "src/core/Sounds.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleFail, "battle_ui.PanelBattleFail") {
    t.Field("goPanelBattleFail", &PanelBattleFail::goPanelBattleFail);
    t.Field("goFailOkBtn", &PanelBattleFail::goFailOkBtn);
    t.Field("goFailContinueBtn", &PanelBattleFail::goFailContinueBtn);
    t.Field("reasonLabel", &PanelBattleFail::reasonLabel);
    t.Field("currentFailType", &PanelBattleFail::currentFailType);
}

// The controller is looked up on this same object, so both components must sit together. A missing
// root is only logged; EnterShow then still plays its sound and sets the text.
void PanelBattleFail::Awake() {
    _battleUIController = GetComponent<BattleUIController>();
    if (!goPanelBattleFail.Alive()) engine::Log::Error("Missing goPanelBattleFail error!");
}

void PanelBattleFail::Start() {
    if (engine::GameObject* b = goFailOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelBattleFail::OnBtnFailOkClick);
    if (engine::GameObject* b = goFailContinueBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelBattleFail::OnBtnFailContinueClick);
}

std::string PanelBattleFail::ReasonText(FailType type) {
    // The Identity text doubles as the default, so a value without a case of its own still gives a
    // valid key.
    const char* key = "TIP_FAIL_REASON_IDENTITY";
    switch (type) {
        case FailType::PlayerDeath: key = "TIP_FAIL_REASON_PLAYER_DEATH"; break;
        case FailType::TimeOut: key = "TIP_FAIL_REASON_TIME_OUT"; break;
        case FailType::KillHostage: key = "TIP_FAIL_REASON_KILL_HOSTAGE"; break;
        case FailType::VipGone: key = "TIP_FAIL_REASON_VIP_GONE"; break;
        case FailType::Identity: break;
    }
    return core::LocalizationUtility::GetValue4(key);
}

// Reads currentFailType at the moment of the call, so the type must be written before; a later
// change does not reach the label until the next show.
void PanelBattleFail::EnterShow() {
    core::sounds::Play(core::sounds::kFail);
    if (engine::ui::Label* l = reasonLabel.Get()) l->text = ReasonText(currentFailType);
    if (engine::GameObject* root = goPanelBattleFail.Get()) root->SetActive(true);
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S13_GameOver_Lose, true);
}

void PanelBattleFail::OnBtnFailOkClick(engine::GameObject*) {
    if (BattleUIController* ui = _battleUIController.Get()) ui->BattleExit(LevelState::Fail);
}

// Ends the battle exactly as the OK button does; it does not resume the level.
void PanelBattleFail::OnBtnFailContinueClick(engine::GameObject*) {
    if (BattleUIController* ui = _battleUIController.Get()) ui->BattleExit(LevelState::Fail);
}

}  // namespace battle_ui
