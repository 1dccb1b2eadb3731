#include "src/frontend/PanelMercUp.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelMercUp, "frontend.PanelMercUp") {}

engine::GameObject* PanelMercUp::PageRoot() const { return Controller() ? Controller()->goPanelMercUp.Get() : nullptr; }

}  // namespace frontend
