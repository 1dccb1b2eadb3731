#include "src/frontend/PanelOption.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelOption, "frontend.PanelOption") {}

engine::GameObject* PanelOption::PageRoot() const { return Controller() ? Controller()->goPanelOption.Get() : nullptr; }

}  // namespace frontend
