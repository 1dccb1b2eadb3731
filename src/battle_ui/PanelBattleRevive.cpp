#include "src/battle_ui/PanelBattleRevive.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleRevive, "battle_ui.PanelBattleRevive") {
    t.Field("goPanelBattleRevive", &PanelBattleRevive::goPanelBattleRevive);
}

void PanelBattleRevive::Awake() {
    if (!goPanelBattleRevive.Alive()) engine::Log::Error("Missing goPanelBattleRevive error!");
}

void PanelBattleRevive::EnterShow() {
    if (engine::GameObject* root = goPanelBattleRevive.Get()) root->SetActive(true);
}

}  // namespace battle_ui
