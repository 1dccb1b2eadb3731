#pragma once
// The battle interface's controller. For now it holds the battle screen's shared confirm
// dialog, which panels and screen elements show their questions and results in.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace frontend {
class ConfirmDialog;
}

namespace battle_ui {

/// The battle screen's controller.
class BattleUIController : public engine::Behaviour {
    LS_COMPONENT(BattleUIController, engine::Behaviour)
public:
    /// The battle screen's shared confirm dialog.
    engine::Handle<frontend::ConfirmDialog> confirmDialog;

    /// The shared confirm dialog, or null when the scene sets none.
    frontend::ConfirmDialog* GetConfirmDialog() const;
    /// Shows the shared dialog with that text, replacing what it showed.
    void ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose, bool showVideoIcon);
};

}  // namespace battle_ui
