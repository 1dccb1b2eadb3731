#include "src/frontend/PanelMercSelect.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelMercSelect, "frontend.PanelMercSelect") {}

engine::GameObject* PanelMercSelect::PageRoot() const {
    return Controller() ? Controller()->goPanelMercSelect.Get() : nullptr;
}

}  // namespace frontend
