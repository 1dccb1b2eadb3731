#pragma once
// The diamond panel: real-money offers of diamonds and coins, the month card, and five buttons
// that run purchase posters.
//
// Rules:
// - The month-card area shows either the offer (no day left) or the days left, never both.
// - The texts follow the pay-history and shop-data events only; showing the panel does not
//   refresh them.
// - Offer cells are those on goMonthCardBuyItem itself and every cell below goGridBuyItems,
//   inactive ones included.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace frontend {
class EntryUIController;
}

namespace shop {

class BuyDiamondItem;

/// The diamond purchase page.
class PanelBuyDiamond : public engine::Behaviour {
    LS_COMPONENT(PanelBuyDiamond, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    /// Carries the month-card offer cell(s) itself.
    engine::Handle<engine::GameObject> goMonthCardBuyItem;
    /// Shown while a month card runs.
    engine::Handle<engine::GameObject> goMonthCardLeft;
    engine::Handle<engine::ui::Label> monthCardLeftLabel;
    /// Its descendants carry the other offer cells.
    engine::Handle<engine::GameObject> goGridBuyItems;
    engine::Handle<engine::GameObject> goNewbiePosterBtn;
    engine::Handle<engine::GameObject> goSuperPosterBtn;
    engine::Handle<engine::GameObject> goPack1Btn;
    engine::Handle<engine::GameObject> goPack2Btn;
    engine::Handle<engine::GameObject> goPack3Btn;

    /// Activates the panel.
    void EnterShow();
    /// Fills the month-card area and the offer cells.
    void Refresh();
    /// The month-card cells and the grid's cells.
    std::vector<BuyDiamondItem*> MonthCardItems() const;
    std::vector<BuyDiamondItem*> GridItems() const;
    /// The pending purchase.
    const rewards::PayPurchase& Purchase() const { return m_Purchase; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnBuyBtnClick(engine::GameObject* cell);
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);

    engine::Handle<frontend::EntryUIController> m_EntryUIController;
    rewards::PayPurchase m_Purchase;
};

}  // namespace shop
