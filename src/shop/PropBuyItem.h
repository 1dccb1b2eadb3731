#pragma once
// One battle-prop row of the pre-battle page: it buys one pack of its prop with coins or
// diamonds at its price and reports the outcome; RefreshItem redraws the owned amount and the
// price.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace shop {

/// A prop purchase row.
class PropBuyItem : public engine::Behaviour {
    LS_COMPONENT(PropBuyItem, engine::Behaviour)
public:
    /// Called after a purchase attempt with the row and whether it succeeded.
    engine::Callback<PropBuyItem*, bool> OnBuyDone;
    /// The prop sold.
    std::string propID;
    /// Amount of the prop one purchase gives.
    int buyAmount = 1;
    /// The price currency ("63002" coins, "63003" diamonds).
    std::string priceSpriteID = "63002";
    /// The price of one purchase.
    int price = 0;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::ui::Label> amountLabel;
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::ui::Sprite> priceSprite;

    /// Redraws the owned amount and the price.
    void RefreshItem();
    /// Buys one pack; OnBuyDone reports the outcome.
    void OnBuyClick(engine::GameObject* button);

protected:
    void Start() override;
};

}  // namespace shop
