/*
 * Fills one shop cell from packData and passes the press of its buy button on. Refresh takes price
 * and goods from the billing record for a cash pack and from the pack's own row otherwise, and
 * both branches end in the same six goods lines. Start wires the button, and a press leaves the
 * cell through the OnBuyBtnClick callback. packData has to be set before Refresh, which otherwise
 * changes nothing.
 */
#include "src/shop/PackGridItem.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PackData.h"
#include "src/data/PayData.h"

namespace shop {

LS_REGISTER_COMPONENT(PackGridItem, "shop.PackGridItem") {
    using P = PackGridItem;
    t.Field("spirteCover", &P::spirteCover);
    t.Field("nameLabel", &P::nameLabel);
    t.Field("goDiamondPrice", &P::goDiamondPrice);
    t.Field("diamondPriceLabel", &P::diamondPriceLabel);
    t.Field("cashPriceLabel", &P::cashPriceLabel);
    t.Field("dsp1Label", &P::dsp1Label);
    t.Field("dsp2Label", &P::dsp2Label);
    t.Field("dsp3Label", &P::dsp3Label);
    t.Field("dsp4Label", &P::dsp4Label);
    t.Field("dsp5Label", &P::dsp5Label);
    t.Field("dsp6Label", &P::dsp6Label);
    t.Field("goBuyBtn", &P::goBuyBtn);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

// Switches the label's whole object both ways, so a line hidden for one pack comes back when the
// cell is filled with another. An amount of 3 with a known id gives the item's name followed by "
// x3".
void GoodsLine(engine::ui::Label* label, const std::string& itemId, int amount) {
    if (label == nullptr) return;
    const bool shown = amount != 0 && !itemId.empty();
    label->GetGameObject()->SetActive(shown);
    if (shown) label->text = core::GameHelper::Instance().GetItemName(itemId) + " x" + std::to_string(amount);
}

}  // namespace

void PackGridItem::Start() {
    if (engine::GameObject* b = goBuyBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PackGridItem::OnBtnBuyClick);
}

// Hands over the cell's own object instead of the button, so the receiver can find the
// PackGridItem on it.
void PackGridItem::OnBtnBuyClick(engine::GameObject* /*button*/) { OnBuyBtnClick(GetGameObject()); }

void PackGridItem::Refresh() {
    if (!packData) return;
    const data::PackData& pack = *packData;
    if (engine::ui::Sprite* s = spirteCover.Get()) s->spriteName = pack.Sprite;
    SetText(nameLabel, pack.Name());
    const std::array<engine::ui::Label*, 6> lines = {dsp1Label.Get(), dsp2Label.Get(), dsp3Label.Get(),
                                                     dsp4Label.Get(), dsp5Label.Get(), dsp6Label.Get()};
    const bool cash = pack.IsCashPack();
    if (engine::GameObject* o = goDiamondPrice.Get()) o->SetActive(!cash);
    if (cash) {
        const auto pay = core::GameHelper::Instance().GetPayData(pack.PayID);
        if (!pay) return;
        SetText(cashPriceLabel, pay->PriceDisplay());
        for (int n = 1; n <= 6; ++n) GoodsLine(lines[static_cast<std::size_t>(n - 1)], pay->RewardID(n), pay->Amount(n));
        return;
    }
    SetText(diamondPriceLabel, " x" + std::to_string(pack.Price));
    // This label serves both kinds of pack: it holds the money price of a cash pack and the plain
    // buy caption of a diamond pack.
    SetText(cashPriceLabel, core::LocalizationUtility::GetValue4("TIP_BTN_BUY"));
    for (int n = 1; n <= 6; ++n) GoodsLine(lines[static_cast<std::size_t>(n - 1)], pack.Item(n), pack.ItemAmount(n));
}

}  // namespace shop
