#pragma once
// The daily gift dialog. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The daily gift dialog.
class PanelDaily : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDaily, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

    /// A daily gift waits; none does yet.
    static bool HasNewDaily() { return false; }

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
