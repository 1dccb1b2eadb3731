#pragma once
// The lottery page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace rewards {

/// The lottery page.
class PanelLottery : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelLottery, frontend::EntryPageStandIn)
public:
    /// A free draw waits; none does yet.
    static bool CheckFreeLottery() { return false; }

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
