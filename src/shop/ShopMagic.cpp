/*
 * Offers items for real money. The texts come from billing records and are refilled at Start, on
 * each showing and when shop data has loaded. A press passes the cell's pay id to m_Purchase; the
 * outcome comes back later through the platform bridge's event, and OnPayStateChanged grants the
 * goods if m_Purchase accepts it.
 */
#include "src/shop/ShopMagic.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/OskelAppUtil.h"
#include "src/shop/BuyDiamondItem.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopMagic, "shop.ShopMagic") {
    t.Field("goGontainerBuyItems", &ShopMagic::goGontainerBuyItems);
}

void ShopMagic::Awake() {
    ShopCategoryBase::Awake();
    core::GameHelper::Instance().OnShopDataLoaded.Add(this, &ShopMagic::RefreshShowInfo);
}

void ShopMagic::Start() {
    // Without a bridge no result is heard here, though the offers are still filled.
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChanged(payId, result);
        });
    const engine::Handle<ShopMagic> self(this);
    // Handlers are attached only here, so a cell must already be under the container at Start to
    // react to presses.
    for (BuyDiamondItem* cell : Items())
        cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
            if (ShopMagic* s = self.Get()) s->OnBuyBtnClick(sender);
        };
    RefreshShowInfo();
}

void ShopMagic::EnterShow() {
    ShopCategoryBase::EnterShow();
    RefreshShowInfo();
}

std::vector<BuyDiamondItem*> ShopMagic::Items() const {
    engine::GameObject* o = goGontainerBuyItems.Get();
    return o ? o->GetComponentsInChildren<BuyDiamondItem>(true) : std::vector<BuyDiamondItem*>();
}

void ShopMagic::RefreshShowInfo() {
    for (BuyDiamondItem* cell : Items()) {
        const auto pay = core::GameHelper::Instance().GetPayData(cell->payID);
        if (!pay) {
            engine::Log::Error("道具商店的计费点不存在！" + cell->payID);
            // A missing record skips this cell alone; the remaining ones are still filled.
            continue;
        }
        cell->SetPrice(pay->PriceDisplay());
        cell->SetTitle(pay->Name());
        cell->SetAmount("x" + std::to_string(pay->Amount1));
    }
}

void ShopMagic::OnBuyBtnClick(engine::GameObject* cell) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    // A press while a payment is running is dropped before it reaches m_Purchase.
    if (bridge != nullptr && bridge->IsPaying) return;
    const auto* item = cell ? cell->GetComponent<BuyDiamondItem>() : nullptr;
    if (item != nullptr) m_Purchase.Buy(item->payID);
}

void ShopMagic::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    // The bridge's event is not tied to this category, so Accept has to turn away results that are
    // not its own. The message and the grant must both stay behind this check.
    if (!m_Purchase.Accept(payId, result)) return;
    if (frontend::EntryUIController* controller = EntryController.Get())
        controller->ShowConfirmDialog(std::string(), core::LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyMagic);
}

}  // namespace shop
