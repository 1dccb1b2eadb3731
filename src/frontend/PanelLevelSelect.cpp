#include "src/frontend/PanelLevelSelect.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLevelSelect, "frontend.PanelLevelSelect") {}

engine::GameObject* PanelLevelSelect::PageRoot() const {
    return Controller() ? Controller()->goPanelLevelSelect.Get() : nullptr;
}

}  // namespace frontend
