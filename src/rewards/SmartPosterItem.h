#pragma once
// One poster view, an object of the poster template, and the purchase history that every
// buyer of the game shares: the role record's eighteen purchase flags ("2001" .. "2018") and
// the month card's days.
//
// Rules:
// - A view shows the offer PosterID in one of three looks chosen by the offer's skin; every
//   widget field may be absent and is then skipped.
// - OK buys only on the player's press; a force-pay group shows its poster like any other.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayId4Poster.h"
#include "src/rewards/PayPurchase.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace rewards {

/// A poster view and the purchase history.
class SmartPosterItem : public engine::Behaviour {
    LS_COMPONENT(SmartPosterItem, engine::Behaviour)
public:
    using PosterClickDelegate = engine::Callback<>;
    using GameObjectRef = engine::Handle<engine::GameObject>;
    using LabelRef = engine::Handle<engine::ui::Label>;

    /// Called after OK, before the view hides; replaced by each group that shows the view.
    PosterClickDelegate OnOkClicked;
    /// Called after close, before the view hides.
    PosterClickDelegate OnCloseClicked;
    /// The offer this view shows.
    PayId4Poster PosterID = PayId4Poster::PayIDNone_Invalid;
    GameObjectRef goItemSkinNormal, goItemSkinCommercial, goItemSkinMislead;
    GameObjectRef goOkNormal, goOkCommercial, goOkMislead;
    GameObjectRef goCloseNormal, goCloseCommercial, goCloseMislead;
    GameObjectRef goFingerNormal, goFingerCommercial, goFingerMislead;
    LabelRef titleNormal, titleCommercial, titleMislead;
    LabelRef dscNormal, dscCommercial, dscMislead;
    LabelRef priceNormal, priceCommercial, priceMislead;
    /// The close button of the look now shown.
    GameObjectRef CloseButton;

    /// Shows the poster in the look of its offer's skin.
    void EnterShow();
    /// Buys, tells the group, hides the view.
    void OnBtnOkClick(engine::GameObject* button);
    /// Tells the group and hides the view.
    void OnBtnCloseClick(engine::GameObject* button);
    /// Starts the purchase of the offer unless it is free, unknown or another purchase is open.
    void BuyItem();
    /// A result of the host bridge: the pending purchase, when it succeeded, is granted.
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);
    /// Through the menu controller of the scene, else the battle controller, else nowhere.
    void ShowConfirmDialog(const std::string& title, const std::string& content);
    /// The close-button timer's end: shows CloseButton.
    void ShowCloseButton(engine::GameObject* target, engine::GameObject* owner);

    /// Marks `payId` bought ("2007" adds a month card), then raises the facade's pay-history
    /// event, also for a text that is no pay id.
    static void UpdatePayHistory(const std::string& payId);
    /// "2007" while the month card has days to draw; "2001" .. "2018" by their flag; else false.
    static bool HasBuyHistory(const std::string& payId);
    /// Offers 2 to 13 by their pay id; 0 and 1 never.
    static bool HasPosterBuy(PayId4Poster posterId);
    /// The pay id of an offer: "-1" for the invalid one, empty for the free one.
    static std::string PayIdOf(PayId4Poster posterId);

    /// The purchase this view waits for.
    const VarString& _varString() const { return purchase_.Pending(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
    PayPurchase purchase_;
};

}  // namespace rewards
