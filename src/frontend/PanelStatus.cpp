#include "src/frontend/PanelStatus.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelStatus, "frontend.PanelStatus") { t.Field("energyDialog", &PanelStatus::energyDialog); }

engine::GameObject* PanelStatus::PageRoot() const {
    return Controller() ? Controller()->goPanelStatus.Get() : nullptr;
}

}  // namespace frontend
