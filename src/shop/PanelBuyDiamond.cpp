/*
 * Shows the real-money offers and takes a purchase from the press to the grant. Awake ties Refresh
 * to the data events, and Start wires the buttons, the offer cells and the payment result. A press
 * reads the cell's payID and starts m_Purchase; the result returns later through the bridge event,
 * and goods are granted only if m_Purchase accepts it. The same payID picks the billing record
 * that fills the cell, so what is shown and what is bought follow one id.
 */
#include "src/shop/PanelBuyDiamond.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/MonthCardData.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/BuyDiamondItem.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelBuyDiamond, "shop.PanelBuyDiamond") {
    using P = PanelBuyDiamond;
    t.Field("backBtn", &P::backBtn);
    t.Field("goMonthCardBuyItem", &P::goMonthCardBuyItem);
    t.Field("goMonthCardLeft", &P::goMonthCardLeft);
    t.Field("monthCardLeftLabel", &P::monthCardLeftLabel);
    t.Field("goGridBuyItems", &P::goGridBuyItems);
    t.Field("goNewbiePosterBtn", &P::goNewbiePosterBtn);
    t.Field("goSuperPosterBtn", &P::goSuperPosterBtn);
    t.Field("goPack1Btn", &P::goPack1Btn);
    t.Field("goPack2Btn", &P::goPack2Btn);
    t.Field("goPack3Btn", &P::goPack3Btn);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Price, title and description of a cell from its billing record.
void FillOffer(BuyDiamondItem& cell, const data::PayData& pay) {
    cell.SetPrice(pay.PriceDisplay());
    cell.SetTitle(pay.Name());
    cell.SetDesc(pay.Desc());
}

}  // namespace

// The controller is looked up on the panel's own object, so the two components must sit together.
// The other methods test the handle before they use it.
void PanelBuyDiamond::Awake() {
    m_EntryUIController = GetComponent<frontend::EntryUIController>();
    auto& helper = core::GameHelper::Instance();
    helper.OnUpdatePayHistoryEvent.Add(*this, [this]() { Refresh(); });
    helper.OnShopDataLoaded.Add(*this, [this]() { Refresh(); });
}

void PanelBuyDiamond::Start() {
    if (engine::GameObject* b = backBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            if (frontend::EntryUIController* c = m_EntryUIController.Get()) c->BackPrevPanel();
        });
    // The cells get a handle instead of this, so a press on a cell that outlives the panel does
    // nothing.
    const engine::Handle<PanelBuyDiamond> self(this);
    auto bindCells = [self](const std::vector<BuyDiamondItem*>& cells) {
        for (BuyDiamondItem* cell : cells)
            cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
                if (PanelBuyDiamond* p = self.Get()) p->OnBuyBtnClick(sender);
            };
    };
    // Cells are bound just once, here. One added below the grid later would show its texts after a
    // Refresh but would have no callback; inactive cells are found and bound now.
    bindCells(MonthCardItems());
    bindCells(GridItems());
    // The poster buttons only ask for their group; which poster shows is the posters' matter.
    using T = rewards::SmartPosterType;
    // Type and flag are captured by value because the parameters are gone when the press comes.
    // The poster utility is looked up at the press, so it need not exist yet while the buttons are
    // bound.
    auto bindPoster = [this](const engine::Handle<engine::GameObject>& button, T type, bool isNotShown) {
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(*this, [type, isNotShown](engine::GameObject* /*sender*/) {
                if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
                    posters->RunPosterSet(type, isNotShown);
            });
    };
    bindPoster(goNewbiePosterBtn, T::S54_PayID10_Newbie, true);
    bindPoster(goSuperPosterBtn, T::S55_PayID11_Super, true);
    bindPoster(goPack1Btn, T::S61_PayID18_Senior, false);
    bindPoster(goPack2Btn, T::S59_PayID16_PT, false);
    bindPoster(goPack3Btn, T::S60_PayID17_Deluxe, false);
    // The bridge is looked up once; without one at this point the panel receives no payment
    // results.
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChanged(payId, result);
        });
}

void PanelBuyDiamond::EnterShow() {
    // A missing controller and an unset page both end as null here, and then nothing is activated.
    frontend::EntryUIController* controller = m_EntryUIController.Get();
    if (engine::GameObject* page = controller ? controller->goPanelBuyDiamond.Get() : nullptr) page->SetActive(true);
}

// Queries the object anew at each call and keeps no list, so the pointers are meant for immediate
// use. An unset object gives an empty list, which lets the callers loop without a check.
std::vector<BuyDiamondItem*> PanelBuyDiamond::MonthCardItems() const {
    engine::GameObject* o = goMonthCardBuyItem.Get();
    return o ? o->GetComponents<BuyDiamondItem>() : std::vector<BuyDiamondItem*>();
}

std::vector<BuyDiamondItem*> PanelBuyDiamond::GridItems() const {
    engine::GameObject* o = goGridBuyItems.Get();
    return o ? o->GetComponentsInChildren<BuyDiamondItem>(true) : std::vector<BuyDiamondItem*>();
}

void PanelBuyDiamond::Refresh() {
    SetShown(goNewbiePosterBtn, false);
    SetShown(goSuperPosterBtn, false);
    auto& helper = core::GameHelper::Instance();
    const auto& archive = helper.PlayerArchive;
    // Counts as 0 while the player archive, its month card record or the month card data is
    // absent, so a refresh that comes before they are loaded shows the offer. From 1 day on the
    // remaining days take its place: a count of 12 is put into the TIP_DAY text.
    const int daysLeft = archive && archive->RoleMonthCardData() && helper.MonthCardData
                             ? archive->RoleMonthCardData()->CanDrawCount(helper.MonthCardData->DurationDays)
                             : 0;
    if (daysLeft < 1) {
        SetShown(goMonthCardBuyItem, true);
        SetShown(goMonthCardLeft, false);
        // A cell whose id has no billing record keeps the texts it had. These cells are filled in
        // this branch alone, as the other one hides them.
        for (BuyDiamondItem* cell : MonthCardItems())
            if (const auto pay = helper.GetPayData(cell->payID)) FillOffer(*cell, *pay);
    } else {
        SetShown(goMonthCardLeft, true);
        SetShown(goMonthCardBuyItem, false);
        if (engine::ui::Label* l = monthCardLeftLabel.Get())
            l->text = engine::Format(core::LocalizationUtility::GetValue4("TIP_DAY"), daysLeft);
    }
    for (BuyDiamondItem* cell : GridItems())
        if (const auto pay = helper.GetPayData(cell->payID)) {
            FillOffer(*cell, *pay);
            // Only grid cells get an amount; an Amount1 of 60 reads "x60".
            cell->SetAmount("x" + std::to_string(pay->Amount1));
        }
}

// The sender must be the object that carries the BuyDiamondItem, since the id to buy is read from
// it. A press during a running payment is dropped before it can reach m_Purchase; with no bridge
// at all the press still goes on to Buy.
void PanelBuyDiamond::OnBuyBtnClick(engine::GameObject* cell) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    if (bridge != nullptr && bridge->IsPaying) return;
    const auto* item = cell ? cell->GetComponent<BuyDiamondItem>() : nullptr;
    if (item != nullptr) m_Purchase.Buy(item->payID);
}

// The bridge event is shared with other listeners such as PanelGunStatus, so Accept has to come
// first to sort out results that do not belong to this panel's purchase. The dialog is optional:
// without a controller the grant still runs.
void PanelBuyDiamond::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    if (!m_Purchase.Accept(payId, result)) return;
    if (frontend::EntryUIController* controller = m_EntryUIController.Get())
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4(
            payId == data::PayData::PayID7_MonthCard_Y3000 ? "TIP_BUY_MONTH_CARD" : "TIP_BUY_PROP_GOT"));
    rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyDiamond);
}

}  // namespace shop
