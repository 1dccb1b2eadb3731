/*
 * Sells two offers and, once both are bought, lets the player draw the hero weapon once. The role
 * flags IsHeroWeaponBuy1, IsHeroWeaponBuy2 and IsHeroWeaponDraw hold the progress, and Refresh
 * decides from them which buttons show, so the handlers change a flag first and redraw after. A
 * purchase leaves through OnBuyBtnClick and comes back through OnPayStateChanged, with
 * pendingOffer_ telling which offer it belongs to.
 */
#include "src/shop/HeroWeaponDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GameHelperGrant.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/PayData.h"
#include "src/data/RewardData.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/RewardHeldDialogs.h"

namespace shop {

LS_REGISTER_COMPONENT(HeroWeaponDialog, "shop.HeroWeaponDialog") {
    t.Field("payID1", &HeroWeaponDialog::payID1);
    t.Field("payID2", &HeroWeaponDialog::payID2);
    t.Field("rewardHeroWeaponID", &HeroWeaponDialog::rewardHeroWeaponID);
    t.Field("goCloseBtn", &HeroWeaponDialog::goCloseBtn);
    t.Field("goOkBtn", &HeroWeaponDialog::goOkBtn);
    t.Field("goDrawBtn", &HeroWeaponDialog::goDrawBtn);
    t.Field("goDrawnBtn", &HeroWeaponDialog::goDrawnBtn);
    t.Field("amountLabel1", &HeroWeaponDialog::amountLabel1);
    t.Field("amountLabel2", &HeroWeaponDialog::amountLabel2);
    t.Field("priceLabel1", &HeroWeaponDialog::priceLabel1);
    t.Field("priceLabel2", &HeroWeaponDialog::priceLabel2);
    t.Field("goBuyBtn1", &HeroWeaponDialog::goBuyBtn1);
    t.Field("goBuyBtn2", &HeroWeaponDialog::goBuyBtn2);
    t.Field("goBoughtBtn1", &HeroWeaponDialog::goBoughtBtn1);
    t.Field("goBoughtBtn2", &HeroWeaponDialog::goBoughtBtn2);
    t.Field("goFinger1", &HeroWeaponDialog::goFinger1);
    t.Field("goFinger2", &HeroWeaponDialog::goFinger2);
    t.Field("rewardDialog", &HeroWeaponDialog::rewardDialog);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// A borrowed pointer, null without a player archive; the callers fetch it for each use and do not
// store it.
archive::RoleDataArchive* Role() {
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    return player != nullptr ? player->RoleData().get() : nullptr;
}

void FillOffer(const std::string& payId, const engine::Handle<engine::ui::Label>& amount,
               const engine::Handle<engine::ui::Label>& price) {
    const auto pay = core::GameHelper::Instance().GetPayData(payId);
    if (pay == nullptr) return;
    if (engine::ui::Label* l = amount.Get()) l->text = "x" + std::to_string(pay->Amount1);
    if (engine::ui::Label* l = price.Get()) l->text = pay->PriceDisplay();
}

}  // namespace

void HeroWeaponDialog::Start() { Bind(); }

void HeroWeaponDialog::Bind() {
    // Bind runs from both Start and EnterShow. The flag keeps the second run from adding the
    // handlers again, which would make one press act twice.
    if (bound_) return;
    bound_ = true;
    auto click = [this](const GameObjectRef& button, auto fn) {
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this, fn](engine::GameObject*) { fn(*this); });
    };
    click(goBuyBtn1, [](HeroWeaponDialog& d) { d.OnBuyBtnClick(1); });
    click(goBuyBtn2, [](HeroWeaponDialog& d) { d.OnBuyBtnClick(2); });
    click(goDrawBtn, [](HeroWeaponDialog& d) { d.OnDrawBtnClick(); });
    click(goCloseBtn, [](HeroWeaponDialog& d) { d.GetGameObject()->SetActive(false); });
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(this, &HeroWeaponDialog::OnPayStateChanged);
}

void HeroWeaponDialog::EnterShow() {
    GetGameObject()->SetActive(true);
    Bind();
    // Each showing starts with no purchase in progress, so an offer left from an earlier showing
    // cannot be matched to a new result.
    pendingOffer_ = 0;
    purchase_.Pending().Reset();
    FillOffer(payID1, amountLabel1, priceLabel1);
    FillOffer(payID2, amountLabel2, priceLabel2);
    Refresh();
}

void HeroWeaponDialog::Refresh() {
    const archive::RoleDataArchive* role = Role();
    const bool bought1 = role != nullptr && role->IsHeroWeaponBuy1;
    const bool bought2 = role != nullptr && role->IsHeroWeaponBuy2;
    const bool drawn = role != nullptr && role->IsHeroWeaponDraw;
    const platform::CloudTriggerData& record = platform::CloudParamUtil::GetInstance().GetCurTriggerData();

    // Both fingers go off first, then at most one goes on: offer 1 until it is bought, then offer
    // 2, and none once both are.
    SetShown(goFinger1, false);
    SetShown(goFinger2, false);
    if (record.HeroWeaponFingerEnabled()) {
        if (!bought1)
            SetShown(goFinger1, true);
        else if (!bought2)
            SetShown(goFinger2, true);
    }
    // Both buy buttons share one caption: HeroWeaponFinger 3 selects TIP_BTN_GET, 2 selects
    // TIP_BTN_OK and any other value TIP_BTN_BUY.
    const char* key = record.HeroWeaponFinger == 3 ? "TIP_BTN_GET" : record.HeroWeaponFinger == 2 ? "TIP_BTN_OK" : "TIP_BTN_BUY";
    const std::string caption = core::LocalizationUtility::GetValue4(key);
    for (const GameObjectRef* buy : {&goBuyBtn1, &goBuyBtn2})
        if (engine::GameObject* b = buy->Get())
            if (auto* label = b->GetComponentInChildren<engine::ui::Label>(true)) label->text = caption;

    SetShown(goBuyBtn1, !bought1);
    SetShown(goBoughtBtn1, bought1);
    SetShown(goBuyBtn2, !bought2);
    SetShown(goBoughtBtn2, bought2);
    // Of ok, draw and drawn, one shows at a time. With only offer 1 bought, both is false and ok
    // shows; the second purchase brings draw, and drawing swaps it for drawn.
    const bool both = bought1 && bought2;
    SetShown(goOkBtn, !both);
    SetShown(goDrawBtn, both && !drawn);
    SetShown(goDrawnBtn, both && drawn);
}

void HeroWeaponDialog::OnBuyBtnClick(int offer) {
    if (pendingOffer_ != 0) return;
    // Set before Buy, because the result can arrive inside that call and its handler reads the
    // offer from here.
    pendingOffer_ = offer;
    purchase_.Buy(offer == 1 ? payID1 : payID2);
    // The result, if any, came within the request.
    pendingOffer_ = 0;
}

void HeroWeaponDialog::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    const int offer = pendingOffer_;
    // A result with no offer pending is dropped without asking Accept; a refused one clears the
    // offer and grants nothing.
    if (offer == 0 || !purchase_.Accept(payId, result)) {
        pendingOffer_ = 0;
        return;
    }
    rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyDiamond);
    // The offer number picks the flag to set, and Refresh below needs it set to swap the buy
    // button for the bought one.
    if (archive::RoleDataArchive* role = Role()) (offer == 1 ? role->IsHeroWeaponBuy1 : role->IsHeroWeaponBuy2) = true;
    pendingOffer_ = 0;
    Refresh();
}

void HeroWeaponDialog::OnDrawBtnClick() {
    archive::RoleDataArchive* role = Role();
    // The flags are tested again at the press, so a second press after the draw gives nothing.
    if (role == nullptr || !role->IsHeroWeaponBuy1 || !role->IsHeroWeaponBuy2 || role->IsHeroWeaponDraw) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    // Tested before anything changes: on failure the draw flag stays false and the weapon can
    // still be drawn later.
    if (!core::CanGrantItem(helper, rewardHeroWeaponID)) {
        engine::Log::Error("HeroWeaponDialog: the hero weapon " + rewardHeroWeaponID + " cannot be granted");
        return;
    }
    helper.AddPropAmount(rewardHeroWeaponID, 1, core::ObtainMethodType2::TaskReward);
    role->IsHeroWeaponDraw = true;
    // The weapon is already granted here; the dialog only displays it and may be absent.
    if (rewardDialog) {
        data::RewardList list{std::make_shared<data::RewardData>()};
        list.front()->SetReward(rewardHeroWeaponID, 1);
        rewards::ShowRewards(rewardDialog, list);
    }
    Refresh();
}

}  // namespace shop
