#include "src/frontend/EntryUIController.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/ExitDialog.h"

namespace frontend {

LS_REGISTER_COMPONENT(EntryUIController, "frontend.EntryUIController") {
    t.Field("confirmDialog", &EntryUIController::confirmDialog);
}

ConfirmDialog* EntryUIController::GetConfirmDialog() const { return confirmDialog.Get(); }

void EntryUIController::ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose,
                                          bool showVideoIcon) {
    ConfirmDialog* dialog = confirmDialog.Get();
    if (dialog == nullptr) {
        engine::Log::Warning("EntryUIController: no confirm dialog to show a text in");
        return;
    }
    dialog->Show(content, showBtnOk, showBtnClose, showVideoIcon);
}

}  // namespace frontend
