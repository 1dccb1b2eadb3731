#pragma once
// The contact page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The contact page.
class PanelContact : public EntryPageStandIn {
    LS_COMPONENT(PanelContact, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
