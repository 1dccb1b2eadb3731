#pragma once
// The lottery panel: the single draw, free once per interval and otherwise paid, and the paid
// ten-draw. A draw picks its pool entry and opens every box of it before anything is spent,
// so a pool without an entry of the rank, or a missing box, refuses the draw untouched.

#include <string>
#include <vector>

#include "src/core/ObtainMethodType.h"
#include "src/data/RewardData.h"
#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace rewards {

class RewardDialog;

/// The lottery panel.
class PanelLottery : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelLottery, frontend::EntryPageStandIn)
public:
    /// Seconds between free single draws.
    long long freeInterval = 0;
    /// The free-state refresh runs.
    bool needRefresh = false;
    float refreshPeriod = 1.0f;
    float notifyPeriod = 30.0f;
    /// The goods of the last draw, as granted and shown.
    std::vector<data::RewardData> drawRewards;

    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goSingleBtn;
    engine::Handle<engine::GameObject> goAdvBtn;
    engine::Handle<engine::ui::Label> coolDownLabel;
    engine::Handle<engine::ui::Label> singlePriceLabel;
    engine::Handle<engine::ui::Label> advPriceLabel;
    engine::Handle<engine::GameObject> singleFreeTip;
    engine::Handle<RewardDialog> rewardDialog;

    /// Opens the panel.
    void EnterShow();
    /// The free single draw is available; `remaining` gets the seconds until it is.
    static bool CheckFreeLottery(int& remaining);
    /// The main menu's marker.
    static bool CheckFreeLottery() { return IsFreeLottery(); }
    static bool IsFreeLottery();

    void OnBtnSingleClick(engine::GameObject* sender);
    void OnBtnAdvClick(engine::GameObject* sender);
    void OnBtnBackClick(engine::GameObject* sender);

    void UseFreeLottery();
    void RefreshFreeState();
    void GrantRewards(core::ObtainMethodType2 method);

protected:
    engine::GameObject* PageRoot() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnArchiveLoaded();
    // True when the diamonds suffice; otherwise the purchase offer opens.
    bool CanPay(const std::string& priceType, int price);
    void ShowRewards();
};

}  // namespace rewards
