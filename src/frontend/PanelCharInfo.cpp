#include "src/frontend/PanelCharInfo.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelCharInfo, "frontend.PanelCharInfo") {}

engine::GameObject* PanelCharInfo::PageRoot() const {
    return Controller() ? Controller()->goPanelCharInfo.Get() : nullptr;
}

}  // namespace frontend
