#pragma once
// The options page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The options page.
class PanelOption : public EntryPageStandIn {
    LS_COMPONENT(PanelOption, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
