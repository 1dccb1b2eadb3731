#pragma once
// The revive panel: a 5 s second chance after a death, a hostage killed or the time running out.
// A VIP free revive while the rank allows one today, else revive coins ("62002") at a price that
// rises with each paid revive of the battle, and when coins are short the purchase of "2009".
//
// Rules:
// - The revive dialog's callbacks are set, replacing, each time it opens; a purchase starts only
//   when none is running, so one OK never starts two.
// - A purchase that settles without a result for "2009" (another one was running, or the hot
//   diamonds were short) clears the pending id and declines the revive: the fail panel.
// - The countdown counts scaled time; its label rounds half away from zero.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/rewards/VarString.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui
namespace core {
enum class RoleStateChangeType;
enum class StateChangeType;
}  // namespace core
namespace platform {
enum class PayResType;
}  // namespace platform
namespace rewards {
enum class BuyType1003;
}  // namespace rewards

namespace battle_ui {

class BattleUIController;

/// The revive panel.
class PanelBattleRevive : public engine::Behaviour {
    LS_COMPONENT(PanelBattleRevive, engine::Behaviour)
public:
    using ReviveDoneDelegate = engine::Callback<bool>;

    /// Called with whether the player revived, when the panel closes.
    ReviveDoneDelegate OnReviveDone;
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleRevive;
    engine::Handle<engine::GameObject> goReviveVip;
    engine::Handle<engine::ui::Label> reviveFreeLabel;
    engine::Handle<engine::GameObject> goReviveCommon;
    engine::Handle<engine::ui::Label> reviveCostLabel;
    engine::Handle<engine::ui::Label> reviveHasLabel;
    engine::Handle<engine::ui::Label> timerLabel;
    /// Shows why the player is about to lose.
    engine::Handle<engine::ui::Label> reasonLabel;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goCloseBtn2;
    engine::Handle<engine::GameObject> goOkBtnCharge;
    engine::Handle<engine::GameObject> goOkBtnFree;
    engine::Handle<engine::GameObject> goFreeReviveBtnPanel;
    engine::Handle<engine::GameObject> goChargeReviveBtnPanel;

    /// Shows the reason, the price and the coins held, starts the countdown and picks the button
    /// panel.
    void EnterShow();
    /// VIP free revives left today for the current level type.
    int GetCanBuyCount() const;
    bool CanFreeRevive() const;
    /// Coins of the next paid revive: 1, 3, 5, 7, then 9.
    int GetReviveCost() const;
    int PaidReviveCount() const { return paidReviveCount; }
    bool IsTimerStarted() const { return _isTimerStart; }

    void OnBtnChargeClick(engine::GameObject* button);
    void OnBtnCloseClick(engine::GameObject* button);
    void OnOkBtnClick(engine::GameObject* dialog);
    void OnCloseBtnClick(engine::GameObject* dialog);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    rewards::BuyType1003 GetFreeReviveType() const;
    void StartTimer();
    void OnTimerDone();
    void ShowRevivePanel();
    void ShowCounts();
    void UseFreeRevive();
    void CancelRevive();
    void OnHide(bool isRevive);
    void OnRoleStateChangedEvent(core::RoleStateChangeType kind, core::StateChangeType change, int value);
    void OnPayStateChangedEvent(const std::string& payId, platform::PayResType result);

    engine::Handle<BattleUIController> _battleUIController;
    bool _isTimerStart = false;
    float _leftTimer = 5.0f;
    int paidReviveCount = 0;
    rewards::VarString _varString;
};

}  // namespace battle_ui
