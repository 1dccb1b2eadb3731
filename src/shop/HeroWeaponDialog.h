#pragma once
// The hero weapon event opened from the main menu: two offers, each a pay item bought once,
// and a free hero weapon the player may draw once both are bought. Cloud parameters decide
// the pointing fingers and the caption of the buy buttons.
//
// Rules:
// - One offer is pending at a time: a buy press while one is pending is ignored, and a result
//   marks only the offer that asked. The offer stops pending when its request returns, so a
//   purchase that gave no result (too few hot diamonds) can be pressed again.
// - The draw grants first and only then marks the weapon drawn; an id the grant dispatch
//   cannot give is logged and leaves the draw open.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine
namespace rewards {
class RewardDialog;
}

namespace shop {

/// The hero weapon offers and draw.
class HeroWeaponDialog : public engine::Behaviour {
    LS_COMPONENT(HeroWeaponDialog, engine::Behaviour)
public:
    using GameObjectRef = engine::Handle<engine::GameObject>;
    using LabelRef = engine::Handle<engine::ui::Label>;

    /// PayID4_Diamod4350 by default, both.
    std::string payID1 = "2004";
    std::string payID2 = "2004";
    /// The goods id of the hero weapon.
    std::string rewardHeroWeaponID = "15001";

    GameObjectRef goCloseBtn, goOkBtn, goDrawBtn, goDrawnBtn;
    LabelRef amountLabel1, amountLabel2;
    LabelRef priceLabel1, priceLabel2;
    /// Each with its caption label inside.
    GameObjectRef goBuyBtn1, goBuyBtn2;
    GameObjectRef goBoughtBtn1, goBoughtBtn2;
    GameObjectRef goFinger1, goFinger2;
    engine::Handle<rewards::RewardDialog> rewardDialog;

    /// Shows the dialog with fresh offer labels and buttons.
    void EnterShow();
    /// Buys offer 1 or 2 unless an offer is pending.
    void OnBuyBtnClick(int offer);
    /// Draws the hero weapon once both offers are bought.
    void OnDrawBtnClick();
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);
    /// Fingers, captions and the buttons of the offers and of the draw.
    void Refresh();

    /// The offer whose purchase runs: 1, 2, or 0 for none.
    int PendingOffer() const { return pendingOffer_; }

protected:
    void Start() override;

private:
    void Bind();

    bool bound_ = false;
    int pendingOffer_ = 0;
    rewards::PayPurchase purchase_;
};

}  // namespace shop
