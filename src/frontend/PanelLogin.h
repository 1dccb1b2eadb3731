#pragma once
// The title page shown after launch. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The title page shown after launch.
class PanelLogin : public EntryPageStandIn {
    LS_COMPONENT(PanelLogin, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
