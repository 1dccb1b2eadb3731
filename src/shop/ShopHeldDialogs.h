#pragma once
// The shop's dialogs that other screens' pages hold in their templates (the status bar's coin
// dialog, the pre-battle page's power-lack dialog, the character screen's equipment upgrade
// dialog), and what those pages do with them, without including the dialogs. Each call does
// nothing (or answers null, false or the default) without a dialog. Included only by sources
// that register types.

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/core/HeldReference.h"

namespace shop {
class BuyCoinDialog;
class EquipUpDialog;
class PowerLackDialog;
}  // namespace shop
namespace frontend {
class EntryUIController;
}
namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

LS_HELD_REFERENCE(shop::BuyCoinDialog);
LS_HELD_REFERENCE(shop::EquipUpDialog);
LS_HELD_REFERENCE(shop::PowerLackDialog);

namespace shop {

using CoinDialogRef = engine::Handle<BuyCoinDialog>;

/// The coin dialog's single-buy OK press.
engine::Event<engine::GameObject*>* CoinDialogOk1Click(const CoinDialogRef& dialog);
/// The coin dialog's multiple-buy OK press.
engine::Event<engine::GameObject*>* CoinDialogOk2Click(const CoinDialogRef& dialog);
/// The coin dialog's close press.
engine::Event<engine::GameObject*>* CoinDialogCloseClick(const CoinDialogRef& dialog);
/// The coin dialog's text.
engine::ui::Label* CoinDialogContentLabel(const CoinDialogRef& dialog);
/// How many single buys the multiple-buy OK makes; 1 without a dialog.
int CoinDialogMultiBuy(const CoinDialogRef& dialog);
/// Deactivates the coin dialog.
void HideCoinDialog(const CoinDialogRef& dialog);

/// Binds the power-lack dialog's force start to `onForceStart` and shows it; false without one.
bool ShowPowerLackDialog(const engine::Handle<PowerLackDialog>& dialog,
                         engine::Callback<engine::GameObject*>::Handler onForceStart);

/// Hands the equipment upgrade dialog the menu's controller.
void SetEquipUpDialogEntryUI(const engine::Handle<EquipUpDialog>& dialog,
                             const engine::Handle<frontend::EntryUIController>& entryUI);
/// Shows the equipment upgrade dialog on that equipment slot.
void ShowEquipUpDialog(const engine::Handle<EquipUpDialog>& dialog, const std::string& equipCategoryId);

}  // namespace shop
