#pragma once
// The weapon enhancement dialogs. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace shop {

/// The weapon enhancement dialogs.
class PanelGunStatus : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelGunStatus, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace shop
