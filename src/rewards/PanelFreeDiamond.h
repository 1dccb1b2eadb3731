#pragma once
// The free diamond code dialog. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The free diamond code dialog.
class PanelFreeDiamond : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelFreeDiamond, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
