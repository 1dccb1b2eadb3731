#include "src/frontend/PanelContact.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelContact, "frontend.PanelContact") {}

engine::GameObject* PanelContact::PageRoot() const {
    return Controller() ? Controller()->goPanelContact.Get() : nullptr;
}

}  // namespace frontend
