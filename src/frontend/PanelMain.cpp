#include "src/frontend/PanelMain.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelMain, "frontend.PanelMain") {}

engine::GameObject* PanelMain::PageRoot() const { return Controller() ? Controller()->goPanelMain.Get() : nullptr; }

}  // namespace frontend
