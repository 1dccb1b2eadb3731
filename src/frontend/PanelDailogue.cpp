#include "src/frontend/PanelDailogue.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelDailogue, "frontend.PanelDailogue") {}

engine::GameObject* PanelDailogue::PageRoot() const {
    return Controller() ? Controller()->goPanelDailogue.Get() : nullptr;
}

}  // namespace frontend
