#pragma once
// The result of a dungeon run, won or lost: the round reached and the best round, one reward row
// for every round cleared in this run (first-clear goods for rounds never rewarded, repeat goods
// otherwise), and after a run that cleared every round the dungeon starts again at round 1 with
// one more full pass.
//
// Rules:
// - The rows are granted at most once per scene: a second EnterShow grants nothing.
// - The VIP bonus (experience only) goes into fresh copies; the reward table never changes.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Grid;
class Label;
}  // namespace engine::ui
namespace data {
class DungeonRewardData;
}  // namespace data
namespace rewards {
class DungeonRewardItem;
}  // namespace rewards

namespace battle_ui {

class BattleUIController;

/// The dungeon result panel.
class PanelBattleDungeonOver : public engine::Behaviour {
    LS_COMPONENT(PanelBattleDungeonOver, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleDungeonOver;
    engine::Handle<engine::ui::Label> currentRound;
    engine::Handle<engine::ui::Label> bestRound;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> goItemTemp;
    engine::Handle<engine::ui::Grid> contentGrid;

    /// Shows the rounds and grants the rows of the rounds cleared (once).
    void EnterShow();
    void OnBtnGoClick(engine::GameObject* button);
    /// The rows granted, after the bonus.
    const std::vector<std::shared_ptr<data::DungeonRewardData>>& GrantedRows() const { return granted_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowRewards();

    std::vector<engine::Handle<rewards::DungeonRewardItem>> m_DungeonRewardItemList;
    engine::Handle<BattleUIController> m_BattleUIController;
    std::vector<std::shared_ptr<data::DungeonRewardData>> granted_;
    bool rewarded_ = false;
};

}  // namespace battle_ui
