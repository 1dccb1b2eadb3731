#pragma once
// The level selection. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The level selection.
class PanelLevelSelect : public EntryPageStandIn {
    LS_COMPONENT(PanelLevelSelect, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
