#include "src/battle_ui/PanelBattleHp.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleHp, "battle_ui.PanelBattleHp") {
    t.Field("goPanelBattleHp", &PanelBattleHp::goPanelBattleHp);
}

void PanelBattleHp::Start() {
    if (!goPanelBattleHp.Alive()) engine::Log::Error("Missing goContainer error!");
}

void PanelBattleHp::EnterShow() {
    if (engine::GameObject* root = goPanelBattleHp.Get()) root->SetActive(true);
}

// The damage numbers go back to their pool here once they exist.
void PanelBattleHp::HideAllText() {}

// The follow items and damage numbers are made here once their templates exist.
engine::GameObject* PanelBattleHp::ShowHpBar(engine::Transform*) { return nullptr; }
engine::GameObject* PanelBattleHp::ShowEnemyType(engine::Transform*) { return nullptr; }
engine::GameObject* PanelBattleHp::ShowConvergeFireTip(engine::Transform*) { return nullptr; }
void PanelBattleHp::ShowDamageText(const std::shared_ptr<battle::WeaponArmPlayerData>&) {}

}  // namespace battle_ui
