#pragma once
// The equipment upgrade dialog. For now opening it only shows it and keeps the piece asked
// for; the upgrade itself comes with the equipment screens.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace frontend {
class EntryUIController;
}

namespace shop {

/// The equipment upgrade dialog.
class EquipUpDialog : public engine::Behaviour {
    LS_COMPONENT(EquipUpDialog, engine::Behaviour)
public:
    engine::Handle<frontend::EntryUIController> EntryUI;
    /// The piece of the last EnterShow.
    std::string ShownEquipId;

    /// Shows the dialog for one piece of the owner in use.
    void EnterShow(const std::string& equipId);
};

}  // namespace shop
