#include "src/battle_ui/PanelBattleFail.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattleFail, "battle_ui.PanelBattleFail") {
    t.Field("goPanelBattleFail", &PanelBattleFail::goPanelBattleFail);
    t.Field("currentFailType", &PanelBattleFail::currentFailType);
}

void PanelBattleFail::Awake() {
    if (!goPanelBattleFail.Alive()) engine::Log::Error("Missing goPanelBattleFail error!");
}

void PanelBattleFail::EnterShow() {
    if (engine::GameObject* root = goPanelBattleFail.Get()) root->SetActive(true);
}

}  // namespace battle_ui
