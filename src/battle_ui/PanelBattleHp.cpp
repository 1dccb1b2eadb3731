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

}  // namespace battle_ui
