#pragma once
// The VIP page: the player's rank, the recharge towards the next one, the privileges and the
// one-time gift of every rank. It also runs the day reset of the VIP counters and of the month
// card's day claim, so it lives as long as the front end.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

namespace data {
class VipData;
}

namespace frontend {
class EntryUIController;
}

namespace rewards {

class RewardDialog;

/// The VIP page.
class PanelVip : public engine::Behaviour {
    LS_COMPONENT(PanelVip, engine::Behaviour)
public:
    /// The rank being previewed.
    int vipLevel = 1;
    /// The rank whose lists were last built.
    int builtLevel = -1;
    /// The privilege lines of the previewed rank.
    std::vector<std::string> _stringList;
    /// The gifts of the previewed rank.
    data::RewardList _rewardDataList;

    engine::Handle<engine::ui::Label> currentLevelLabel;
    engine::Handle<engine::ui::Label> nextLevelLabel;
    engine::Handle<engine::ui::Label> rechargeLabel;
    engine::Handle<engine::ui::Label> previewLevelLabel;
    engine::Handle<engine::ui::Slider> rechargeProgress;
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goRechargeBtn;
    engine::Handle<engine::GameObject> goPrevBtn;
    engine::Handle<engine::GameObject> goNextBtn;
    engine::Handle<engine::GameObject> goDrawBtnEnable;
    /// The claim shown inactive; it has no action.
    engine::Handle<engine::GameObject> goDrawBtnDisable;
    engine::Handle<engine::GameObject> goPrivilegeGrid;
    engine::Handle<engine::GameObject> goPrivilegeTemplate;
    engine::Handle<engine::GameObject> goRewardGrid;
    engine::Handle<engine::GameObject> goRewardTemplate;
    engine::Handle<RewardDialog> rewardDialog;

    /// Shows the page previewing the player's rank (at least 1).
    void EnterShow();
    /// Redraws the page; true rebuilds the lists even for the same rank.
    void RefreshVipInfo(bool isLevelUp);
    void OnBtnBackClick(engine::GameObject* sender);
    void OnBtnRechargeClick(engine::GameObject* sender);
    void OnBtnPrevClick(engine::GameObject* sender);
    void OnBtnGoNextClick(engine::GameObject* sender);
    /// Claims the previewed rank's gift when it is reached and not yet drawn.
    void OnBtnDrawEnableClick(engine::GameObject* sender);
    /// A recharge, a purchase or a load: redraw and mark the VIP daily tasks.
    void OnVipUpgrade();
    /// The network day changed: the day counters and the month card's day claim start again.
    void OnDateChanged();
    /// Marks the month card's and the sweep cards' daily tasks when they can be taken today.
    void CompleteVipDailyTasks();

    /// The privilege lines of a row, in table order.
    static std::vector<std::string> BuildPrivilegeTexts(const data::VipData& row);
    /// The gifts of a row whose ids are not blank.
    static data::RewardList BuildGiftList(const data::VipData& row);
    static std::string BlueText(const std::string& text) { return "[00CAFF]" + text + "[-]"; }
    static std::string GoldText(const std::string& text) { return "[FFC300FF]" + text + "[-]"; }

    const core::GridItemList& PrivilegeList() const { return privilegeList_; }
    const core::GridItemList& RewardList() const { return rewardList_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildLists(const data::VipData* row);

    engine::Handle<frontend::EntryUIController> entryUIController_;
    core::GridItemList privilegeList_;
    core::GridItemList rewardList_;
};

}  // namespace rewards
