#include "src/battle_ui/BattleUIController.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/ConfirmDialog.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(BattleUIController, "battle_ui.BattleUIController") {
    t.Field("confirmDialog", &BattleUIController::confirmDialog);
}

frontend::ConfirmDialog* BattleUIController::GetConfirmDialog() const {
    frontend::ConfirmDialog* dialog = confirmDialog.Get();
    if (dialog != nullptr) dialog->bindsOnePrompt = true;  // shared by the battle's panels
    return dialog;
}

void BattleUIController::ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose,
                                           bool showVideoIcon) {
    frontend::ConfirmDialog* dialog = GetConfirmDialog();
    if (dialog == nullptr) {
        engine::Log::Warning("BattleUIController: no confirm dialog to show a text in");
        return;
    }
    dialog->EnterShow(std::string(), content, showBtnOk, showBtnClose, showVideoIcon);
}

}  // namespace battle_ui
