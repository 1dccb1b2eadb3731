#pragma once
// The win panel of a normal level. EnterShow grants the level's rewards at once, with the VIP
// bonus on coin and experience, and shows the stars, the kills, the rewards and the damage table;
// after some levels the card choice comes first, and the panel shows when it closes. OK leaves
// through the level-up step when the role levelled up.
//
// Rules:
// - The rewards are granted at most once per scene: a second EnterShow grants nothing.
// - The bonus is written into fresh reward records; the level's own records never change.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Grid;
class Label;
}  // namespace engine::ui
namespace frontend {
class ConfirmDialog;
}  // namespace frontend

namespace battle_ui {

class BattleUIController;
class PanelChooseCard;
class WidgetAtkStatistic;

/// The win panel.
class PanelBattleWin : public engine::Behaviour {
    LS_COMPONENT(PanelBattleWin, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goPanelBattleWin;
    engine::Handle<engine::GameObject> goStar1;
    engine::Handle<engine::GameObject> goStar2;
    engine::Handle<engine::GameObject> goStar3;
    engine::Handle<engine::ui::Grid> rewardGrid;
    engine::Handle<engine::GameObject> goRewardItemTemp;
    engine::Handle<engine::ui::Label> totalKill;
    engine::Handle<engine::ui::Label> comboKill;
    engine::Handle<engine::ui::Label> headKill;
    std::vector<engine::Handle<WidgetAtkStatistic>> atkStatistics;
    engine::Handle<engine::GameObject> goWinOkBtn;
    engine::Handle<PanelChooseCard> chooseCard;
    engine::Handle<frontend::ConfirmDialog> rateDialog;

    /// The level whose win may ask for a rating.
    static constexpr const char* RateLevelId = "81110";

    /// Grants the rewards (once) and shows the result, maybe through the card choice.
    void EnterShow();
    /// Goods-id text order of two reward items' transforms.
    static bool DropCustomSort(engine::Transform* a, engine::Transform* b);
    /// Fills `grid` with one reward item per entry, cloned from `temp`, in goods-id order.
    static void ShowRewardItems(engine::GameObject* temp, engine::ui::Grid* grid, const data::RewardList& rewards);
    /// The rewards granted, after the bonus.
    const data::RewardList& GrantedRewards() const { return granted_; }

    void OnBtnWinOkClick(engine::GameObject* button);
    void OnBtnOkClick(engine::GameObject* dialog);
    void OnRateCloseClick(engine::GameObject* dialog);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowWinPanel();
    void CheckRateDialog();
    void ShowResult();
    void ShowStars(int stars);
    void ShowRewards();
    void ShowAtkStatistics();
    bool OffersCards() const;

    engine::Handle<BattleUIController> uiController;
    data::RewardList granted_;
    bool rewarded_ = false;
};

}  // namespace battle_ui
