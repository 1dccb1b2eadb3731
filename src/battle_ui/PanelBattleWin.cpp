#include "src/battle_ui/PanelBattleWin.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleWin, "battle_ui.PanelBattleWin") {
    t.Field("goPanelBattleWin", &PanelBattleWin::goPanelBattleWin);
}

void PanelBattleWin::Awake() {
    if (!goPanelBattleWin.Alive()) engine::Log::Error("Missing goPanelBattleWin error!");
}

void PanelBattleWin::EnterShow() {
    if (engine::GameObject* root = goPanelBattleWin.Get()) root->SetActive(true);
}

}  // namespace battle_ui
