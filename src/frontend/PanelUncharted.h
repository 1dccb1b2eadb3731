#pragma once
// The uncharted mode entry dialog. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// The uncharted mode entry dialog.
class PanelUncharted : public EntryPageStandIn {
    LS_COMPONENT(PanelUncharted, EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
