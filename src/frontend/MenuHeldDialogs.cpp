/*
 * Gives a held detail dialog its mercenary data before opening it, because the opening draws from
 * that data at once.
 */
#include "src/frontend/MenuHeldDialogs.h"

#include "src/frontend/MercDialogs.h"

LS_HELD_REFERENCE_DEFINE(frontend::MercDetailDialog);

namespace frontend {

void ShowMercDetail(const engine::Handle<MercDetailDialog>& dialog, std::shared_ptr<data::MercData> configData) {
    MercDetailDialog* d = dialog.Get();
    if (d == nullptr) return;
    d->configData = std::move(configData);
    d->EnterShow();
}

}  // namespace frontend
