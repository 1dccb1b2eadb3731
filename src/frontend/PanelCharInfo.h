#pragma once
// The character screen. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The character screen.
class PanelCharInfo : public EntryPageStandIn {
    LS_COMPONENT(PanelCharInfo, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
