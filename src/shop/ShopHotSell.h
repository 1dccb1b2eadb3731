#pragma once
// The shop's hot sale: one weapon at a discount, the next row of the hot-sale table every 12
// hours of the game clock, with a countdown.
//
// Rules:
// - The countdown runs on whole seconds of XXTime; a start of 0 or less, or one after now (the
//   clock was set back), starts the period now.
// - However long the shop stayed closed, an ended period moves the offer on by one row only.
// - No offer (empty table, or a row whose weapon lacks its star or weapon-shop record): the
//   buy and detail buttons hide and the fill logs an error.
// - The price is the row's discount on the weapon-shop price, floored in single precision, the
//   same for the label and the charge; a buy reads the current row again.

#include <string>

#include "engine/Handle.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace shop {

class WeaponGridItem;

/// The hot-sale category of the shop.
class ShopHotSell : public ShopCategoryBase {
    LS_COMPONENT(ShopHotSell, ShopCategoryBase)
public:
    /// The offered weapon's cell.
    engine::Handle<shop::WeaponGridItem> weaponItem;
    engine::Handle<engine::ui::Label> coolDownLabel;
    /// Carries the weapon detail dialog.
    engine::Handle<engine::GameObject> goWeaponDetail;
    /// The text of the buy button.
    engine::Handle<engine::ui::Label> labelBuy;
    /// Seconds between two countdown checks.
    int tickInterval = 1;
    /// Seconds one offer lasts.
    int hotSellPeriod = 43200;

    void EnterShow() override;
    /// Runs the countdown, fills the offer and the buy text.
    void LoadDatas();
    /// Whether the current offer has ended, with the seconds left.
    bool CheckCountDown(long long& secondsLeft) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Tick();
    void FillOffer();
    void RefreshBuyText();
    void SetOfferButtons(bool shown);
    void OnBuyBtnClick(engine::GameObject* cell);
    void OnDetailBtnClick(engine::GameObject* cell);
};

}  // namespace shop
