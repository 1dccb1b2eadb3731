#include "src/battle_ui/PanelBattleControl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ProgressBar.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/data/WeaponData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/TriggerTimer.h"
#include "src/data/EnemySkinData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleControl, "battle_ui.PanelBattleControl") {
    t.Field("goPanelBattleControl", &PanelBattleControl::goPanelBattleControl);
    t.Field("roundWarningTimer", &PanelBattleControl::roundWarningTimer);
    t.Field("bossWarningTimer", &PanelBattleControl::bossWarningTimer);
    t.Field("vipWarningTimer", &PanelBattleControl::vipWarningTimer);
    t.Field("hpProgressBar", &PanelBattleControl::hpProgressBar);
}

namespace {

void RunWarning(const engine::Handle<core::TriggerTimer>& timer) {
    core::TriggerTimer* t = timer.Get();
    if (t == nullptr) return;
    t->GetGameObject()->SetActive(true);
    t->RunTrigger();
}

}  // namespace

void PanelBattleControl::Awake() {
    core::GameHelper::Instance().IsConvergeFire = false;
    if (!goPanelBattleControl.Alive()) engine::Log::Error("Missing goPanelBattleControl error!");
    uiController_ = GetComponent<BattleUIController>();
    if (BattleUIController* ui = uiController_.Get()) ui->OnRoleKilled.Add(this, &PanelBattleControl::OnPathRoleKilled);
}

void PanelBattleControl::Start() {
    for (const auto* timer : {&roundWarningTimer, &bossWarningTimer, &vipWarningTimer}) {
        core::TriggerTimer* t = timer->Get();
        if (t == nullptr) continue;
        t->GetGameObject()->SetActive(false);
        t->OnTriggerDone.Add(this, &PanelBattleControl::OnWarningDone);
    }
    ChangeRound();
}

void PanelBattleControl::OnWarningDone(engine::GameObject*, engine::GameObject* owner) {
    if (owner != nullptr) owner->SetActive(false);
}

void PanelBattleControl::EnterShow() {
    if (engine::GameObject* root = goPanelBattleControl.Get()) root->SetActive(true);
}

// The player's hit points, guns and bullets are shown here once the controls exist.
void PanelBattleControl::ConnectPlayer() {}

// The combo count and its label come with the kill rewards.
void PanelBattleControl::CheckComboKill(const battle::RoleNavData&) {}

// The kill effects and drops come with the kill rewards.
void PanelBattleControl::OnPathRoleKilled(const battle::RoleNavData&) {}

// The round label comes with the per-frame display.
void PanelBattleControl::ChangeRound() {}

void PanelBattleControl::ShowRoundWarning(int) { RunWarning(roundWarningTimer); }

void PanelBattleControl::ShowBossWarning(const std::shared_ptr<data::EnemySkinData>&) { RunWarning(bossWarningTimer); }

void PanelBattleControl::ShowVipWarning(const std::shared_ptr<data::EnemySkinData>&) { RunWarning(vipWarningTimer); }

void PanelBattleControl::Birth() {
    magCountdown_ = 0.0f;
    rpgWarning_ = false;
}

void PanelBattleControl::ChangeMagStart() {
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    const battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    const battle::WeaponControlPlayer* weapons = player != nullptr ? player->WeaponControl() : nullptr;
    const battle::WeaponArmPlayer* weapon = weapons != nullptr ? weapons->CurWeapon.Get() : nullptr;
    const float seconds = weapon != nullptr && weapon->WeaponData() != nullptr ? weapon->WeaponData()->EquipP5Reload() : 0.0f;
    magCountdown_ = seconds > 0.0f ? seconds : 0.0f;
}

void PanelBattleControl::Update() {
    if (magCountdown_ > 0.0f) magCountdown_ -= engine::Time::DeltaTime();
    if (magCountdown_ < 0.0f) magCountdown_ = 0.0f;
}

void PanelBattleControl::ShowRPGWarning() {
    rpgWarning_ = true;
    engine::Log::Info("火箭弹来袭！");
}

void PanelBattleControl::StopRPGWarning() { rpgWarning_ = false; }

}  // namespace battle_ui
