#pragma once
// The reward preview of the current dungeon: one row per round, first-time goods for the
// rounds above the highest one rewarded until the dungeon is first cleared, repeat goods
// otherwise. The rows are rebuilt only when another dungeon or round is current.

#include <vector>

#include "engine/Event.h"
#include "src/data/DungeonKey.h"
#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
namespace ui {
class Grid;
}
}  // namespace engine

namespace rewards {

class DungeonRewardItem;

/// The reward preview of a dungeon.
class PanelDungeonReward : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDungeonReward, frontend::EntryPageStandIn)
public:
    /// Raised with the panel's object when closed.
    engine::Callback<engine::GameObject*> OnCloseBtnClick;
    /// The page's root.
    engine::Handle<engine::GameObject> goPanelDungeonReward;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goItemTemp;
    engine::Handle<engine::ui::Grid> contentGrid;
    /// The rows made so far, kept for the panel's life.
    std::vector<engine::Handle<DungeonRewardItem>> rewardItems;

    /// Shows the root; rebuilds the rows when the current dungeon key changed.
    void ShowDialog();
    /// Times the rows were rebuilt.
    int RebuildCount() const { return rebuilds_; }

protected:
    engine::GameObject* PageRoot() const override;
    void Start() override;

private:
    void Rebuild();

    data::DungeonKey shownKey_;
    bool hasShown_ = false;
    int rebuilds_ = 0;
};

}  // namespace rewards
