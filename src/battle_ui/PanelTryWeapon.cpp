/*
 * Offers the level's trial weapon and lends it for a while. EnterShow checks the conditions, opens
 * the tip and wires its button; the click closes the tip, and StartTry changes the weapon and sets
 * up the time limit; OnTryTimeUp changes back to the main weapon. IsTrying spans both offer and
 * trial, and HasTried then blocks further offers from this panel.
 */
#include "src/battle_ui/PanelTryWeapon.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelTryWeapon, "battle_ui.PanelTryWeapon") {
    t.Field("goTryWeaponTip", &PanelTryWeapon::goTryWeaponTip);
    t.Field("gunSprite", &PanelTryWeapon::gunSprite);
    t.Field("startTryBtn", &PanelTryWeapon::startTryBtn);
    t.Field("goTryingTip", &PanelTryWeapon::goTryingTip);
}

void PanelTryWeapon::EnterShow(int comboCount) {
    // Combos below 2 are turned away whatever the level asks for, so a level threshold of 1 acts
    // like 2.
    if (comboCount < 2) return;
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    if (level == nullptr || core::Utility1::StringIsValid(level->TryWeaponID)) return;
    if (level->TryWeaponLastSec <= 0 || HasTried || IsTrying) return;
    if (comboCount < level->TryWeaponAfterCombo) return;
    // Set when the weapon is offered, not when it is accepted, so longer combos arriving while the
    // tip is open do not offer it again.
    IsTrying = true;
    if (engine::GameObject* tip = goTryWeaponTip.Get()) tip->SetActive(true);
    // The weapon's base is the id's first five characters; its row names the picture.
    const auto base = core::GameHelper::Instance().GetWeaponBaseData(level->TryWeaponID.substr(0, 5), core::OnMiss::Log);
    if (engine::ui::Sprite* sprite = gunSprite.Get()) sprite->SetSpriteName(base != nullptr ? base->Sprite : std::string());
    if (engine::GameObject* button = startTryBtn.Get()) {
        auto& click = engine::ui::PointerListener::Get(button)->onClick;
        // Cleared first, so that one click starts one trial even if the button was wired before.
        click.Clear();
        click.Add(this, &PanelTryWeapon::OnBtnStartTryClick);
    }
}

void PanelTryWeapon::OnBtnStartTryClick(engine::GameObject*) {
    if (engine::GameObject* tip = goTryWeaponTip.Get()) tip->SetActive(false);
    StartTry();
}

void PanelTryWeapon::StartTry() {
    if (engine::GameObject* tip = goTryingTip.Get()) tip->SetActive(true);
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    // Kept for OnTryTimeUp, which changes back through the same control. Without a player the
    // weapon change is skipped, but the time limit is still set up.
    weaponControl = player != nullptr ? player->WeaponControl() : nullptr;
    if (battle::WeaponControlPlayer* weapons = weaponControl.Get(); weapons != nullptr && level != nullptr)
        weapons->ChangeTryWeapon(level->TryWeaponID, level->TryWeaponLevel);
    const float seconds = level != nullptr ? static_cast<float>(level->TryWeaponLastSec) : 0.0f;
    core::TriggerTimer* timer = core::Utility1::AddTriggerTimerComponent(GetGameObject(), seconds);
    timer->OnTriggerDone.Clear();
    timer->OnTriggerDone.Add(this, &PanelTryWeapon::OnTryTimeUp);
}

// Both flags change even if the weapon control has gone by now; only the change back depends on
// it.
void PanelTryWeapon::OnTryTimeUp(engine::GameObject*, engine::GameObject*) {
    IsTrying = false;
    HasTried = true;
    if (engine::GameObject* tip = goTryingTip.Get()) tip->SetActive(false);
    if (battle::WeaponControlPlayer* weapons = weaponControl.Get()) weapons->ChangeWeapon(weapons->MainWeapon());
}

}  // namespace battle_ui
