#pragma once
// The story dialogue before a level. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace frontend {

/// The story dialogue before a level.
class PanelDailogue : public EntryPageStandIn {
    LS_COMPONENT(PanelDailogue, EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
