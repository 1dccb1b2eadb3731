#include "src/shop/PropBuyItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace shop {

LS_REGISTER_COMPONENT(PropBuyItem, "shop.PropBuyItem") {
    t.Field("propID", &PropBuyItem::propID);
    t.Field("buyAmount", &PropBuyItem::buyAmount);
    t.Field("priceSpriteID", &PropBuyItem::priceSpriteID);
    t.Field("price", &PropBuyItem::price);
    t.Field("buyBtn", &PropBuyItem::buyBtn);
    t.Field("amountLabel", &PropBuyItem::amountLabel);
    t.Field("priceLabel", &PropBuyItem::priceLabel);
    t.Field("priceSprite", &PropBuyItem::priceSprite);
}

void PropBuyItem::Start() {
    if (engine::GameObject* b = buyBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PropBuyItem::OnBuyClick);
}

void PropBuyItem::RefreshItem() {
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    if (engine::ui::Label* l = amountLabel.Get(); l && archive)
        l->text = std::to_string(archive->Add2SavePropData(propID));
    if (engine::ui::Label* l = priceLabel.Get()) l->text = std::to_string(price);
    if (engine::ui::Sprite* s = priceSprite.Get()) s->spriteName = priceSpriteID;
}

void PropBuyItem::OnBuyClick(engine::GameObject* /*button*/) {
    const bool success = core::GameHelper::Instance().BuyWithCurrency(core::ObtainMethodType::PropBuy, priceSpriteID,
                                                                      price, propID, buyAmount);
    if (success) RefreshItem();
    OnBuyDone(this, success);
}

}  // namespace shop
