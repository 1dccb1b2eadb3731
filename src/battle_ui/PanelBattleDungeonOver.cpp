#include "src/battle_ui/PanelBattleDungeonOver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleDungeonOver, "battle_ui.PanelBattleDungeonOver") {
    t.Field("goPanelBattleDungeonOver", &PanelBattleDungeonOver::goPanelBattleDungeonOver);
}

void PanelBattleDungeonOver::Awake() {
    if (!goPanelBattleDungeonOver.Alive()) engine::Log::Error("Missing goPanelBattleDungeonOver error!");
}

void PanelBattleDungeonOver::EnterShow() {
    if (engine::GameObject* root = goPanelBattleDungeonOver.Get()) root->SetActive(true);
}

}  // namespace battle_ui
