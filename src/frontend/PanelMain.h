#pragma once
// The main menu. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The main menu.
class PanelMain : public EntryPageStandIn {
    LS_COMPONENT(PanelMain, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
