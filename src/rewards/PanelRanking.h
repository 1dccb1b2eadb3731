#pragma once
// The rankings. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace rewards {

/// The rankings.
class PanelRanking : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelRanking, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
