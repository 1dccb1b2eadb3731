#include "src/battle_ui/PanelBattlePause.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattlePause, "battle_ui.PanelBattlePause") {
    t.Field("goPanelBattlePause", &PanelBattlePause::goPanelBattlePause);
}

void PanelBattlePause::Awake() {
    if (!goPanelBattlePause.Alive()) engine::Log::Error("Missing goPanelBattlePause error!");
}

void PanelBattlePause::EnterShow() {
    if (engine::GameObject* root = goPanelBattlePause.Get()) root->SetActive(true);
}

}  // namespace battle_ui
