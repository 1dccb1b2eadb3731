#pragma once
// The front end's screen controller. For now it holds the screen's shared confirm dialog, which
// panels and screen elements show their questions and results in.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace frontend {

class ConfirmDialog;

/// The menu screen's controller.
class EntryUIController : public engine::Behaviour {
    LS_COMPONENT(EntryUIController, engine::Behaviour)
public:
    /// The screen's shared confirm dialog.
    engine::Handle<ConfirmDialog> confirmDialog;

    /// The shared confirm dialog, or null when the scene sets none.
    ConfirmDialog* GetConfirmDialog() const;
    /// Shows the shared dialog with that text, replacing what it showed.
    void ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose, bool showVideoIcon);
};

}  // namespace frontend
