/*
 * Forwards calls from other screens to the shop's dialogs. Each function resolves its handle at
 * the moment of the call and takes its fallback when that yields nothing, so callers need no check
 * of their own beforehand. The event pointers lead to members of the dialog itself, so they must
 * not be kept beyond its life.
 */
#include "src/shop/ShopHeldDialogs.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "src/shop/BuyCoinDialog.h"
#include "src/shop/EquipUpDialog.h"
#include "src/shop/PowerLackDialog.h"

// These stand at global scope with qualified names, in a source where the dialog classes are
// complete.
LS_HELD_REFERENCE_DEFINE(shop::BuyCoinDialog);
LS_HELD_REFERENCE_DEFINE(shop::EquipUpDialog);
LS_HELD_REFERENCE_DEFINE(shop::PowerLackDialog);

namespace shop {

engine::Event<engine::GameObject*>* CoinDialogOk1Click(const CoinDialogRef& dialog) {
    BuyCoinDialog* d = dialog.Get();
    return d ? &d->OnOkBtn1Click : nullptr;
}

engine::Event<engine::GameObject*>* CoinDialogOk2Click(const CoinDialogRef& dialog) {
    BuyCoinDialog* d = dialog.Get();
    return d ? &d->OnOkBtn2Click : nullptr;
}

engine::Event<engine::GameObject*>* CoinDialogCloseClick(const CoinDialogRef& dialog) {
    BuyCoinDialog* d = dialog.Get();
    return d ? &d->OnCloseBtnClick : nullptr;
}

engine::ui::Label* CoinDialogContentLabel(const CoinDialogRef& dialog) {
    const BuyCoinDialog* d = dialog.Get();
    // Null has two causes here: no dialog, or a dialog whose label is not set.
    return d ? d->contentLabel.Get() : nullptr;
}

int CoinDialogMultiBuy(const CoinDialogRef& dialog) {
    const BuyCoinDialog* d = dialog.Get();
    return d ? d->multiBuy : 1;
}

void HideCoinDialog(const CoinDialogRef& dialog) {
    if (BuyCoinDialog* d = dialog.Get()) d->GetGameObject()->SetActive(false);
}

bool ShowPowerLackDialog(const engine::Handle<PowerLackDialog>& dialog,
                         engine::Callback<engine::GameObject*>::Handler onForceStart) {
    PowerLackDialog* d = dialog.Get();
    // False tells the caller that nothing was shown and that onForceStart was dropped, so it will
    // not run.
    if (d == nullptr) return false;
    // Assigned before the dialog shows, so a press cannot reach the handler of an earlier show.
    d->OnForceStartBtnClick = std::move(onForceStart);
    d->EnterShow();
    return true;
}

void SetEquipUpDialogEntryUI(const engine::Handle<EquipUpDialog>& dialog,
                             const engine::Handle<frontend::EntryUIController>& entryUI) {
    if (EquipUpDialog* d = dialog.Get()) d->EntryUI = entryUI;
}

void ShowEquipUpDialog(const engine::Handle<EquipUpDialog>& dialog, const std::string& equipCategoryId) {
    if (EquipUpDialog* d = dialog.Get()) d->EnterShow(equipCategoryId);
}

}  // namespace shop
