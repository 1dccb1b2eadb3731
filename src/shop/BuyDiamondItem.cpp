/*
 * Fills the texts of one offer cell and forwards its buy press. Start hooks the buy button to
 * OnBtnBuyClick, which calls OnBuyBtnClick with the cell's object in place of the button, so the
 * receiver can get from it to the component and its payID.
 */
#include "src/shop/BuyDiamondItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace shop {

LS_REGISTER_COMPONENT(BuyDiamondItem, "shop.BuyDiamondItem") {
    t.Field("payID", &BuyDiamondItem::payID);
    t.Field("priceLabel", &BuyDiamondItem::priceLabel);
    t.Field("amountLabel", &BuyDiamondItem::amountLabel);
    t.Field("titleLabel", &BuyDiamondItem::titleLabel);
    t.Field("descLabel", &BuyDiamondItem::descLabel);
    t.Field("goBuyBtn", &BuyDiamondItem::goBuyBtn);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    // A label handle that resolves to null is skipped, so a cell may leave out some of its texts.
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

void BuyDiamondItem::Start() {
    if (engine::GameObject* b = goBuyBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &BuyDiamondItem::OnBtnBuyClick);
}

void BuyDiamondItem::OnBtnBuyClick(engine::GameObject* /*sender*/) { OnBuyBtnClick(GetGameObject()); }

void BuyDiamondItem::SetPrice(const std::string& text) { SetText(priceLabel, text); }
void BuyDiamondItem::SetTitle(const std::string& text) { SetText(titleLabel, text); }
void BuyDiamondItem::SetDesc(const std::string& text) { SetText(descLabel, text); }
void BuyDiamondItem::SetAmount(const std::string& text) { SetText(amountLabel, text); }

}  // namespace shop
