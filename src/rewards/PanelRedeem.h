#pragma once
// The redeem code dialog. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The redeem code dialog.
class PanelRedeem : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelRedeem, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
