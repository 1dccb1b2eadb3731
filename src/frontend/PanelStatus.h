#pragma once
// The status bar shown above most pages. For now it holds its energy dialog, which other
// pages open through the controller, and showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

class ConfirmDialog;

/// The status bar.
class PanelStatus : public EntryPageStandIn {
    LS_COMPONENT(PanelStatus, EntryPageStandIn)
public:
    /// The energy purchase dialog; the bar owns it and binds it once.
    engine::Handle<ConfirmDialog> energyDialog;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
