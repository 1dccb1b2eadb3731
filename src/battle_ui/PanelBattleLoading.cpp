/*
 * Switches the loading cover on; nothing here hides it again.
 */
#include "src/battle_ui/PanelBattleLoading.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleLoading, "battle_ui.PanelBattleLoading") {
    t.Field("goPanelBattleLoading", &PanelBattleLoading::goPanelBattleLoading);
}

// A missing root is reported once here, because EnterShow skips it silently.
void PanelBattleLoading::Awake() {
    if (!goPanelBattleLoading.Alive()) engine::Log::Error("Missing goPanelBattleLoading error!");
}

void PanelBattleLoading::EnterShow() {
    if (engine::GameObject* root = goPanelBattleLoading.Get()) root->SetActive(true);
}

}  // namespace battle_ui
