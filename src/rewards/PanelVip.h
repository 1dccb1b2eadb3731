#pragma once
// The VIP page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace rewards {

/// The VIP page.
class PanelVip : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelVip, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
