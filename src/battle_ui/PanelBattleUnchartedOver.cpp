#include "src/battle_ui/PanelBattleUnchartedOver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleUnchartedOver, "battle_ui.PanelBattleUnchartedOver") {
    t.Field("goPanelBattleUnchartedOver", &PanelBattleUnchartedOver::goPanelBattleUnchartedOver);
}

void PanelBattleUnchartedOver::Awake() {
    if (!goPanelBattleUnchartedOver.Alive()) engine::Log::Error("Missing goPanelBattleUnchartedOver error!");
}

void PanelBattleUnchartedOver::EnterShow() {
    if (engine::GameObject* root = goPanelBattleUnchartedOver.Get()) root->SetActive(true);
}

}  // namespace battle_ui
