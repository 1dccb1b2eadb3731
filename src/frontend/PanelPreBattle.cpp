#include "src/frontend/PanelPreBattle.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelPreBattle, "frontend.PanelPreBattle") {}

void PanelPreBattle::EnterShow(core::LevelType /*levelType*/) { EntryPageStandIn::EnterShow(); }

engine::GameObject* PanelPreBattle::PageRoot() const {
    return Controller() ? Controller()->goPanelPreBattle.Get() : nullptr;
}

}  // namespace frontend
