#pragma once
// The front end's dialogs that other screens' pages hold in their templates (the shop's
// mercenary detail), and what those pages do with them, without including the dialogs. Each
// call does nothing without a dialog. Included only by sources that register types.

#include <memory>

#include "engine/Handle.h"
#include "src/core/HeldReference.h"

namespace data {
class MercData;
}
namespace frontend {
class MercDetailDialog;
}

LS_HELD_REFERENCE(frontend::MercDetailDialog);

namespace frontend {

/// Shows the mercenary detail dialog on that mercenary.
void ShowMercDetail(const engine::Handle<MercDetailDialog>& dialog, std::shared_ptr<data::MercData> configData);

}  // namespace frontend
