#pragma once
// The dungeon choice. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace rewards {

/// The dungeon choice.
class PanelDungeonSelect : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDungeonSelect, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
