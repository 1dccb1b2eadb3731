#pragma once
// The mercenary upgrade page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The mercenary upgrade page.
class PanelMercUp : public EntryPageStandIn {
    LS_COMPONENT(PanelMercUp, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
