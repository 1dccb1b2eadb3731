#pragma once
// The diamond rebate plan, opened from the main menu: diamonds paid once, then a share accrues
// every interval up to a cap, to be collected here. The timer compares seconds of the game
// clock with the stored start of the interval, so the plan accrues while the game is closed.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace frontend {
class CloudArchiveEntry;
class EntryUIController;
}  // namespace frontend

namespace rewards {

/// The rebate dialog.
class RebateDialog : public engine::Behaviour {
    LS_COMPONENT(RebateDialog, engine::Behaviour)
public:
    /// Diamonds paid once for the plan.
    int costDiamondAmount = 1288;
    /// Diamonds accrued per interval, and given at once on purchase.
    int drawDiamondAmount = 30;
    /// Cap of the waiting diamonds.
    int drawDiamondMax = 180;
    /// Seconds per accrual.
    int drawJumpInterval = 21600;
    /// Seconds between timer ticks.
    float tickPeriod = 1;

    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goNotRebate;
    engine::Handle<engine::GameObject> goBuyBtn;
    engine::Handle<engine::GameObject> goIsRebate;
    engine::Handle<engine::GameObject> goDrawBtn;
    engine::Handle<engine::ui::Label> costAmountLabel;
    engine::Handle<engine::ui::Label> drawAmountLabel;
    engine::Handle<engine::ui::Label> coolDownLabel;
    engine::Handle<engine::ui::Label> rule1Label;
    engine::Handle<engine::ui::Label> rule2Label;
    engine::Handle<engine::ui::Label> rule3Label;
    engine::Handle<frontend::CloudArchiveEntry> CloudArchiveEntry;

    /// Shows the banner and the dialog, then refreshes it.
    void EnterShow();
    void OnBtnBuyClick(engine::GameObject* sender);
    void OnBtnGoDrawClick(engine::GameObject* sender);
    void onBtnCloseClick(engine::GameObject* sender);
    /// drawAmountLabel = "x" + the waiting diamonds.
    void RefreshDrawAmountLabel();
    /// The tick, then every label and button.
    void Recalculate();
    /// Accrues the intervals passed and shows the countdown.
    void TickRebate();
    /// Starts the interval when none runs; true with the whole intervals passed, else the
    /// seconds left.
    bool CheckRebateTime(long long& remaining, long long& multiples);
    /// The waiting diamonds reached the cap.
    bool IsRebateFull() const;
    /// Grants the waiting diamonds.
    void DrawRebate();
    void RefreshButtons();
    /// The test setting when above 0, else drawJumpInterval.
    int GetRebateInterval() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<frontend::EntryUIController> entryController;
};

}  // namespace rewards
