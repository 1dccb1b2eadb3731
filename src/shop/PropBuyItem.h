#pragma once
// One item row of the pre-battle page: it buys `gain` of its item for `price` coins ("63002")
// or diamonds and reports the outcome; RefreshItem redraws the held amount and the price.
//
// Rules:
// - A failed purchase spends nothing and leaves the labels as they were.
// - An item without a prop record still sells; only its analytics line is left out.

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

/// An item purchase row.
class PropBuyItem : public engine::Behaviour {
    LS_COMPONENT(PropBuyItem, engine::Behaviour)
public:
    /// Called after every purchase attempt with the row and whether it succeeded.
    engine::Callback<PropBuyItem*, bool> OnBuyDone;
    /// Currency item id ("63002" coins, anything else diamonds); also the price icon's sprite.
    std::string priceSpriteID;
    /// The price of one purchase.
    int price = 1;
    /// The item sold.
    std::string gainSpriteID;
    /// Amount of the item one purchase gives.
    int gain = 1;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::ui::Label> currentAmountLabel;
    engine::Handle<engine::GameObject> goBuyBtn;

    /// Redraws the held amount and the price.
    void RefreshItem();
    /// Buys once; OnBuyDone reports the outcome.
    void OnBuyClick(engine::GameObject* button);

protected:
    void Start() override;
};

}  // namespace shop
