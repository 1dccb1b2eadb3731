#pragma once
// The task page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace rewards {

/// The task page.
class PanelTask : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelTask, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
