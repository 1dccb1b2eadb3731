/*
 * Follows the chain from controller to screen to equipment panel and returns the owner in use,
 * which is also null before a role has been selected.
 */
#include "src/frontend/CharInfoPages.h"

#include "engine/GameObject.h"
#include "src/frontend/CharEquipsPanel.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelCharInfo.h"

namespace frontend {

archive::IEquipOwner* CharInfoEquipOwner(EntryUIController* controller) {
    PanelCharInfo* screen = controller ? controller->panelCharInfo.Get() : nullptr;
    CharEquipsPanel* equips = screen ? screen->EquipsPanel() : nullptr;
    return equips ? equips->EquipOwner() : nullptr;
}

}  // namespace frontend
