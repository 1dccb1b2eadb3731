/*
 * Sells a fixed amount of one prop for a fixed price and reports the outcome through OnBuyDone.
 * The item never redraws itself: RefreshItem has to be called from outside, both at first and
 * after a purchase.
 */
#include "src/shop/PropBuyItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PropData.h"
#include "src/platform/AnalyseUtil.h"

namespace shop {

LS_REGISTER_COMPONENT(PropBuyItem, "shop.PropBuyItem") {
    t.Field("priceSpriteID", &PropBuyItem::priceSpriteID);
    t.Field("price", &PropBuyItem::price);
    t.Field("gainSpriteID", &PropBuyItem::gainSpriteID);
    t.Field("gain", &PropBuyItem::gain);
    t.Field("priceSprite", &PropBuyItem::priceSprite);
    t.Field("priceLabel", &PropBuyItem::priceLabel);
    t.Field("currentAmountLabel", &PropBuyItem::currentAmountLabel);
    t.Field("goBuyBtn", &PropBuyItem::goBuyBtn);
}

void PropBuyItem::Start() {
    if (engine::GameObject* b = goBuyBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PropBuyItem::OnBuyClick);
}

void PropBuyItem::RefreshItem() {
    // The price names a currency by its goods id; its picture is the props table's sprite.
    if (engine::ui::Sprite* s = priceSprite.Get()) {
        // An unknown currency id is logged and clears the sprite name, so no earlier picture
        // remains.
        const auto currency = core::GameHelper::Instance().GetPropDataById(priceSpriteID, core::OnMiss::Log);
        s->spriteName = currency ? currency->Sprite : std::string();
    }
    if (engine::ui::Label* l = priceLabel.Get()) l->text = std::to_string(price);
    // Without a player archive the amount label keeps its previous text.
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    if (engine::ui::Label* l = currentAmountLabel.Get(); l && archive)
        l->text = std::to_string(archive->Add2SavePropData(gainSpriteID));
}

void PropBuyItem::OnBuyClick(engine::GameObject* /*button*/) {
    auto& helper = core::GameHelper::Instance();
    // With price 20 and gain 3, one click asks for 3 props at a price of 20 in total.
    const bool success =
        helper.BuyWithCurrency(core::ObtainMethodType::PropBuy, priceSpriteID, price, gainSpriteID, gain);
    // Successes and failures are counted under separate names built from the prop's name. An
    // unknown prop is logged and not counted, yet OnBuyDone still runs.
    if (const auto prop = helper.GetPropDataById(gainSpriteID, core::OnMiss::Log))
        platform::AnalyseUtil::CountEventProp(prop->Name() + (success ? "购买成功次数" : "购买失败次数"));
    OnBuyDone(this, success);
}

}  // namespace shop
