#include "src/frontend/PanelLogin.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLogin, "frontend.PanelLogin") {}

engine::GameObject* PanelLogin::PageRoot() const { return Controller() ? Controller()->goPanelLogin.Get() : nullptr; }

}  // namespace frontend
