#pragma once
// The mercenary choice for a team slot. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The mercenary choice for a team slot.
class PanelMercSelect : public EntryPageStandIn {
    LS_COMPONENT(PanelMercSelect, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
