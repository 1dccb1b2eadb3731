/*
 * Shows a poster for one pay item and follows its purchase to the end. EnterShow looks up the
 * poster by PosterID, picks one of three skins, fills the texts and decides when the close button
 * appears. OK starts the payment through purchase_ and hides the poster; the result arrives later
 * from the platform bridge and must be accepted by purchase_ before anything is granted. The
 * static functions record and answer which pay ids have been bought, using the flags in the role
 * archive and, for the month card, its remaining draws.
 */
#include "src/rewards/SmartPosterItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/PlayerRecords.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/MonthCardData.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/PayPurchase.h"
#include "src/rewards/SmartPosterItemData.h"

namespace rewards {

LS_REGISTER_COMPONENT(SmartPosterItem, "rewards.SmartPosterItem") {
    t.Field("PosterID", &SmartPosterItem::PosterID);
    t.Field("goItemSkinNormal", &SmartPosterItem::goItemSkinNormal);
    t.Field("goItemSkinCommercial", &SmartPosterItem::goItemSkinCommercial);
    t.Field("goItemSkinMislead", &SmartPosterItem::goItemSkinMislead);
    t.Field("goOkNormal", &SmartPosterItem::goOkNormal);
    t.Field("goOkCommercial", &SmartPosterItem::goOkCommercial);
    t.Field("goOkMislead", &SmartPosterItem::goOkMislead);
    t.Field("goCloseNormal", &SmartPosterItem::goCloseNormal);
    t.Field("goCloseCommercial", &SmartPosterItem::goCloseCommercial);
    t.Field("goCloseMislead", &SmartPosterItem::goCloseMislead);
    t.Field("goFingerNormal", &SmartPosterItem::goFingerNormal);
    t.Field("goFingerCommercial", &SmartPosterItem::goFingerCommercial);
    t.Field("goFingerMislead", &SmartPosterItem::goFingerMislead);
    t.Field("titleNormal", &SmartPosterItem::titleNormal);
    t.Field("titleCommercial", &SmartPosterItem::titleCommercial);
    t.Field("titleMislead", &SmartPosterItem::titleMislead);
    t.Field("dscNormal", &SmartPosterItem::dscNormal);
    t.Field("dscCommercial", &SmartPosterItem::dscCommercial);
    t.Field("dscMislead", &SmartPosterItem::dscMislead);
    t.Field("priceNormal", &SmartPosterItem::priceNormal);
    t.Field("priceCommercial", &SmartPosterItem::priceCommercial);
    t.Field("priceMislead", &SmartPosterItem::priceMislead);
}

namespace {

using Role = archive::RoleDataArchive;
// The flags of "2001" .. "2018", in pay id order.
constexpr bool Role::*kFlags[] = {
    &Role::PayID1_Diamod500_HasBuy,    &Role::PayID2_Diamod1200_HasBuy, &Role::PayID3_Diamod2580_HasBuy,
    &Role::PayID4_Diamod4350_HasBuy,   &Role::PayID5_Coin68888_HasBuy,  &Role::PayID6_Coin288888_HasBuy,
    &Role::PayID7_MonthCard_HasBuy,    &Role::PayID8_OneKeyReward_HasBuy, &Role::PayID9_Revive_HasBuy,
    &Role::PayID10_Newbie_HasBuy,      &Role::PayID11_Super_HasBuy,     &Role::PayID12_Supply_HasBuy,
    &Role::PayID13_SWeapon_HasBuy,     &Role::PayID14_SMerc_HasBuy,     &Role::PayID15_OneKeyMaxLevel_HasBuy,
    &Role::PayID16_PT_HasBuy,          &Role::PayID17_Deluxe_HasBuy,    &Role::PayID18_Senior_HasBuy,
};

// Needs its own constant because its history is answered from the remaining draws, not from its
// flag.
constexpr const char* kMonthCard = "2007";

// The flag of a pay id, or null for a text that is none of "2001" .. "2018".
bool Role::*FlagOf(const std::string& payId) {
    // This check guards the conversion and the array index below. "2007" passes, leaves "07" after
    // the first two characters, becomes 7 and picks entry 6, the month card's flag.
    if (!data::PayData::IsPayId(payId)) return nullptr;
    return kFlags[std::stoi(payId.substr(2)) - 1];
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

void SmartPosterItem::Awake() {
    // Binding twice would run OnBtnOkClick twice for one tap.
    if (bound_) return;
    bound_ = true;
    // The buttons of all three skins are bound at once, because EnterShow may choose another skin
    // each time.
    for (const GameObjectRef* ok : {&goOkNormal, &goOkCommercial, &goOkMislead})
        if (engine::GameObject* b = ok->Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* g) { OnBtnOkClick(g); });
    for (const GameObjectRef* close : {&goCloseNormal, &goCloseCommercial, &goCloseMislead})
        if (engine::GameObject* b = close->Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* g) { OnBtnCloseClick(g); });
    // The subscription lasts until OnDestroy and not just while the poster is visible, since OK
    // hides the poster before the payment result comes in.
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(this, &SmartPosterItem::OnPayStateChanged);
}

void SmartPosterItem::OnDestroy() {
    // Ends the subscription from Awake, so that the bridge does not call a destroyed poster. The
    // bridge is looked up afresh and may be missing by now.
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Remove(this, &SmartPosterItem::OnPayStateChanged);
}

void SmartPosterItem::EnterShow() {
    engine::Log::Info(engine::Format("显示海报+{0}", PosterID));
    GlobalPosterUtils* utils = GlobalPosterUtils::Instance();
    // Without poster data the poster still opens, with skin 0 and the texts it already had.
    const SmartPosterItemData* data = utils != nullptr ? utils->QueryPosterDataByID(PosterID) : nullptr;
    const platform::CloudTriggerData& record = platform::CloudParamUtil::GetInstance().GetCurTriggerData();
    const int skin = data != nullptr ? data->Skin : 0;

    // Gathers what differs between the skins, so the steps below are written once. It points into
    // this object and the cloud record and is used only during this call.
    struct Look {
        const GameObjectRef* root;
        const GameObjectRef* ok;
        const GameObjectRef* close;
        const GameObjectRef* finger;
        const char* key;
        const std::string* cloudText;
    };
    // The normal look serves every skin number other than 10, 11, 12 and 20, including the 0 used
    // when there is no data.
    Look look{&goItemSkinNormal, &goOkNormal, &goCloseNormal, &goFingerNormal, "TIP_BTN_BUY", &record.BtnTextNormal};
    if (skin == 10 || skin == 11 || skin == 12)
        look = {&goItemSkinCommercial, &goOkCommercial, &goCloseCommercial, &goFingerCommercial, "TIP_BTN_OK",
                &record.BtnTextCommercial};
    else if (skin == 20)
        look = {&goItemSkinMislead, &goOkMislead, &goCloseMislead, &goFingerMislead, "TIP_BTN_RUSH_BUY",
                &record.BtnTextMislead};
    // Kept in a field because the timer shows this button after EnterShow has returned and the
    // local look is gone.
    CloseButton = *look.close;

    // All roots are hidden before the chosen one is shown, as an earlier showing may have left
    // another skin visible.
    SetShown(goItemSkinNormal, false);
    SetShown(goItemSkinCommercial, false);
    SetShown(goItemSkinMislead, false);
    SetShown(*look.root, true);

    if (engine::GameObject* ok = look.ok->Get())
        if (auto* label = ok->GetComponentInChildren<engine::ui::Label>(true))
            label->text = core::Utility1::StringIsValid(*look.cloudText) ? core::LocalizationUtility::GetValue4(look.key)
                                                                         : *look.cloudText;

    const bool free = data != nullptr && data->IsFree;
    // A free poster never offers the close button, so its OK button is the way out; BuyItem starts
    // no payment for it.
    if (free) {
        SetShown(CloseButton, false);
    } else if (skin == 12 || skin == 20) {
        // Skins 12 and 20 begin without the close button and get it when the timer ends, after 2
        // seconds.
        SetShown(CloseButton, false);
        // Game time: the button stays away while the game is paused.
        if (core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(GetGameObject(), 2.0f)) {
            // The timer may still carry the handler of an earlier showing; clearing it first
            // leaves one handler per run.
            timer->OnTriggerDone.Clear();
            timer->OnTriggerDone.Add(*this, [this](engine::GameObject* target, engine::GameObject* owner) {
                ShowCloseButton(target, owner);
            });
            timer->RunTrigger();
        }
    } else {
        SetShown(CloseButton, true);
    }
    // Skin 10 shares the commercial look with 11 and 12 but shows no finger.
    SetShown(*look.finger, skin == 11 || skin == 12 || skin == 20);

    // The texts go to the labels of all three skins, hidden ones too, so this step does not depend
    // on the look. If the pay data is not found, the labels keep their old texts.
    if (data != nullptr)
        if (const auto pay = core::GameHelper::Instance().GetPayData(data->PayID)) {
            for (const LabelRef* l : {&titleNormal, &titleCommercial, &titleMislead}) SetText(*l, pay->Name());
            for (const LabelRef* l : {&dscNormal, &dscCommercial, &dscMislead}) SetText(*l, pay->Desc());
            for (const LabelRef* l : {&priceNormal, &priceCommercial, &priceMislead}) SetText(*l, pay->PriceDisplay());
        }

    // Activated last, so the poster appears with its skin and texts already in place.
    GetGameObject()->SetActive(true);
    engine::Log::Info(engine::Format("显示海报-{0}", PosterID));
}

// Acts on the button of the look chosen last, whichever skin was showing when the timer was
// started.
void SmartPosterItem::ShowCloseButton(engine::GameObject*, engine::GameObject*) { SetShown(CloseButton, true); }

void SmartPosterItem::OnBtnOkClick(engine::GameObject*) {
    // The payment is started before the callback, because that may give this view to another set.
    // The steps after it run whether or not a payment began: a free poster still reports OK and
    // closes.
    BuyItem();
    // A copy: the group may hand this view to another set while it is told.
    const PosterClickDelegate ok = OnOkClicked;
    ok();
    GetGameObject()->SetActive(false);
    engine::Log::Info(engine::Format("海报确定{0}", PosterID));
}

void SmartPosterItem::OnBtnCloseClick(engine::GameObject*) {
    // Copied for the same reason as in OnBtnOkClick.
    const PosterClickDelegate close = OnCloseClicked;
    close();
    GetGameObject()->SetActive(false);
    engine::Log::Info(engine::Format("海报取消{0}", PosterID));
}

// Only asks for the payment; the goods follow in OnPayStateChanged once a result is accepted.
void SmartPosterItem::BuyItem() {
    GlobalPosterUtils* utils = GlobalPosterUtils::Instance();
    const SmartPosterItemData* data = utils != nullptr ? utils->QueryPosterDataByID(PosterID) : nullptr;
    // An unknown poster and a free one end the same way, with a log line and no payment.
    if (data == nullptr || data->IsFree) {
        engine::Log::Info(engine::Format("计费时未找到海报计费点{0}", PosterID));
        return;
    }
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    // The flag belongs to the bridge, which the posters share, so a payment begun from one poster
    // also blocks a second one from another.
    if (bridge != nullptr && bridge->IsPaying) {
        engine::Log::Info(engine::Format("支付中，请勿重复点击...{0}", PosterID));
        return;
    }
    purchase_.Buy(data->PayID, data->IsExtPay);
}

void SmartPosterItem::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    // Each bound poster hears the bridge's results, including those of other purchases. Accept
    // decides whether this result completes a purchase of this poster; on false nothing is
    // counted, shown or granted.
    if (!purchase_.Accept(payId, result)) return;
    const auto pay = core::GameHelper::Instance().GetPayData(payId);
    // Falls back to the bare pay id when no pay data is found, so the purchase is counted either
    // way.
    platform::AnalyseUtil::CountEventPack1("海报-" + (pay != nullptr ? pay->Name() : payId) + "购买成功次数");
    ShowConfirmDialog("", core::LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyPoster);
}

void SmartPosterItem::ShowConfirmDialog(const std::string& title, const std::string& content) {
    GlobalPosterUtils* utils = GlobalPosterUtils::Instance();
    if (utils == nullptr) return;
    // The menu's controller is preferred and the battle's is used when there is none. With
    // neither, the message is dropped and the caller carries on, so the grant does not depend on a
    // dialog.
    if (frontend::EntryUIController* entry = utils->CurEnuiEntryUIController.Get())
        entry->ShowConfirmDialog(title, content);
    else if (battle_ui::BattleUIController* battle = utils->CurBattleUIController.Get())
        battle->ShowConfirmDialog(title, content);
}

// Marks a pay id as bought: "2010", for example, sets PayID10_Newbie_HasBuy on the loaded role. An
// id outside the table sets no flag, and without a loaded role there is none to set.
void SmartPosterItem::UpdatePayHistory(const std::string& payId) {
    core::GameHelper& helper = core::GameHelper::Instance();
    if (bool Role::*flag = FlagOf(payId); flag != nullptr) {
        if (Role* role = core::LoadedRole()) role->*flag = true;
        // The month card's own counter raises the pay-history event as well; the last raise is ours.
        if (payId == kMonthCard) helper.AddMonthCardPurchase();
    }
    // Raised after the flag is written, so that listeners who ask HasBuyHistory see the new
    // answer. It is raised for unknown ids as well.
    helper.OnUpdatePayHistory();
}

bool SmartPosterItem::HasBuyHistory(const std::string& payId) {
    bool Role::*flag = FlagOf(payId);
    if (flag == nullptr) return false;
    // The month card counts as bought only while draws remain, so the answer turns false again
    // once they are used up, although its flag stays set. Without month card data, 0 days are
    // passed to the count.
    if (payId == kMonthCard) {
        const core::GameHelper& helper = core::GameHelper::Instance();
        if (helper.PlayerArchive == nullptr || helper.PlayerArchive->RoleMonthCardData() == nullptr) return false;
        const int days = helper.MonthCardData != nullptr ? helper.MonthCardData->DurationDays : 0;
        return helper.PlayerArchive->RoleMonthCardData()->CanDrawCount(days) > 0;
    }
    const Role* role = core::LoadedRole();
    // Without a loaded role nothing counts as bought.
    return role != nullptr && role->*flag;
}

// The digits follow the number in the enumerator's name, so PayID10_Newbie gives "2010". Pay ids
// 1, 2, 5, 8, 9 and 15 have no poster and no case here. An invalid or unlisted value gives "-1",
// which is not a pay id, so HasBuyHistory answers false for it.
std::string SmartPosterItem::PayIdOf(PayId4Poster posterId) {
    switch (posterId) {
        case PayId4Poster::PayIDNone_Free: return "";
        case PayId4Poster::PayID3_Diamod2580: return "2003";
        case PayId4Poster::PayID4_Diamod4350: return "2004";
        case PayId4Poster::PayID6_Coin288888: return "2006";
        case PayId4Poster::PayID7_MonthCard: return "2007";
        case PayId4Poster::PayID10_Newbie: return "2010";
        case PayId4Poster::PayID11_Super: return "2011";
        case PayId4Poster::PayID12_Supply: return "2012";
        case PayId4Poster::PayID13_SWeapon: return "2013";
        case PayId4Poster::PayID14_SMerc: return "2014";
        case PayId4Poster::PayID16_PT: return "2016";
        case PayId4Poster::PayID17_Deluxe: return "2017";
        case PayId4Poster::PayID18_Senior: return "2018";
        case PayId4Poster::PayIDNone_Invalid: break;
    }
    return "-1";
}

bool SmartPosterItem::HasPosterBuy(PayId4Poster posterId) {
    const int value = static_cast<int>(posterId);
    // The bounds apply to the enum's own number, not to the pay id; values outside 2 to 13 answer
    // false without a lookup. For the month card's poster the rule of remaining draws applies here
    // too.
    return value >= 2 && value <= 13 && HasBuyHistory(PayIdOf(posterId));
}

}  // namespace rewards
