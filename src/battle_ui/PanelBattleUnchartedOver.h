#pragma once
// The result of an uncharted run: the chests killed become coin, diamond and fragment points;
// coins and diamonds come from their points, fragments are drawn from the level's two drop
// lists; the VIP bonus goes on coins and diamonds; everything is granted and listed.
//
// Rules:
// - Granted at most once per scene: a second EnterShow grants nothing.
// - Role ids without an enemy-skin record (the player) are skipped.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Grid;
}  // namespace engine::ui
namespace data {
class EnemySkinData;
}  // namespace data

namespace battle_ui {

class BattleUIController;

/// The uncharted result panel.
class PanelBattleUnchartedOver : public engine::Behaviour {
    LS_COMPONENT(PanelBattleUnchartedOver, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleUnchartedOver;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> goItemTemp;
    engine::Handle<engine::ui::Grid> contentGrid;
    int pointsSmall = 100;
    int pointsMedium = 200;
    int pointsLarge = 500;
    int coinDivisor = 5;
    int diamondDivisor = 40;
    int fragmentCost2 = 500;
    int fragmentCost1 = 1000;
    int coinPoints = 0;
    int diamondPoints = 0;
    int fragmentPoints = 0;

    /// Turns the chests into rewards, grants them (once) and lists them.
    void EnterShow();
    void OnDoneBtnClick(engine::GameObject* button);
    /// Adds a chest kind's points; other skins add nothing.
    void AddChestKills(const data::EnemySkinData& skin, int count);
    /// Draws fragments of `ids` ("-"-joined) for `points`; returns the points left.
    int DrawFragments(int points, int cost, int drawLimit, int kinds, const std::string& ids);
    /// The rewards of the run, after the bonus.
    const data::RewardList& Rewards() const { return rewards_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildRewards();
    void AddReward();
    void ShowRewards();

    engine::Handle<BattleUIController> uiController;
    data::RewardList rewards_;
    bool rewarded_ = false;
};

}  // namespace battle_ui
