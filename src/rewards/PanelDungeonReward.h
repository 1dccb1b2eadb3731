#pragma once
// The reward preview of a dungeon. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The reward preview of a dungeon.
class PanelDungeonReward : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDungeonReward, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goPanelDungeonReward;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
