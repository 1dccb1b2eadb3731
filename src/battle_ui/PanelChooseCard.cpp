/*
 * Runs the card row from the first flip to the buy-all purchase. OnBtnCardItemClick deals a reward
 * to each card, opens the chosen one and starts flipTimer_; Update counts that down and calls
 * OnFlipDone, which turns up the rest and lays out the offer. The OK and close buttons each call
 * the owner's callback and hide the panel, so the owner must set OnOkClicked and OnCloseClicked
 * before EnterShow. A payment result comes in separately through the bridge event and is matched
 * against payIdVar. chosenCard_ is the shared state: it blocks further flips and marks the card
 * that the later steps leave out.
 */
#include "src/battle_ui/PanelChooseCard.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility1.h"
#include "src/data/ChooseCardData.h"
#include "src/data/MonthCardData.h"
#include "src/data/PayData.h"
#include "src/data/RewardData.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/platform/PayResType.h"
#include "src/rewards/ChooseCardItem.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/rewards/SmartPosterType.h"

namespace battle_ui {

namespace {

constexpr const char* kBuyAllPayId = "2008";
constexpr float kFlipSeconds = 1.0f;
constexpr float kLateCloseSeconds = 2.0f;

void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (engine::GameObject* go = o.Get()) go->SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

// Makes a fresh record on each call, so no two cards share one.
std::shared_ptr<data::RewardData> Reward(const std::string& id, int amount) {
    auto r = std::make_shared<data::RewardData>();
    r->SetReward(id, amount);
    return r;
}

// The upper bound is exclusive. Without a running engine the result is min, which makes the deal
// below predictable instead of failing.
int RandomInt(int min, int maxExclusive) {
    engine::Engine* eng = engine::Engine::Current();
    return eng ? eng->GetRandom().RangeInt(min, maxExclusive) : min;
}

// Gives 0 when the archive or its month-card record is missing, which locks the VIP card. Missing
// month-card settings only turn the duration into 0 days; CanDrawCount still decides.
int MonthCardDraws() {
    const core::GameHelper& helper = core::GameHelper::Instance();
    if (!helper.PlayerArchive || !helper.PlayerArchive->RoleMonthCardData()) return 0;
    const int days = helper.MonthCardData ? helper.MonthCardData->DurationDays : 0;
    return helper.PlayerArchive->RoleMonthCardData()->CanDrawCount(days);
}

}  // namespace

LS_REGISTER_COMPONENT(PanelChooseCard, "battle_ui.PanelChooseCard") {
    t.Field("goItemSkinNormal", &PanelChooseCard::goItemSkinNormal);
    t.Field("goItemSkinCommercial", &PanelChooseCard::goItemSkinCommercial);
    t.Field("goItemSkinMislead", &PanelChooseCard::goItemSkinMislead);
    t.Field("goOkNormal", &PanelChooseCard::goOkNormal);
    t.Field("goOkCommercial", &PanelChooseCard::goOkCommercial);
    t.Field("goOkMislead", &PanelChooseCard::goOkMislead);
    t.Field("goCloseNormal", &PanelChooseCard::goCloseNormal);
    t.Field("goCloseCommercial", &PanelChooseCard::goCloseCommercial);
    t.Field("goCloseMislead", &PanelChooseCard::goCloseMislead);
    t.Field("goFingerNormal", &PanelChooseCard::goFingerNormal);
    t.Field("goFingerCommercial", &PanelChooseCard::goFingerCommercial);
    t.Field("goFingerMislead", &PanelChooseCard::goFingerMislead);
    t.Field("titleNormal", &PanelChooseCard::titleNormal);
    t.Field("titleCommercial", &PanelChooseCard::titleCommercial);
    t.Field("titleMislead", &PanelChooseCard::titleMislead);
    t.Field("dscNormal", &PanelChooseCard::dscNormal);
    t.Field("dscCommercial", &PanelChooseCard::dscCommercial);
    t.Field("dscMislead", &PanelChooseCard::dscMislead);
    t.Field("priceNormal", &PanelChooseCard::priceNormal);
    t.Field("priceCommercial", &PanelChooseCard::priceCommercial);
    t.Field("priceMislead", &PanelChooseCard::priceMislead);
    t.Field("goBgClose", &PanelChooseCard::goBgClose);
    t.Field("goChooseCardTip", &PanelChooseCard::goChooseCardTip);
    t.Field("goChooseErrorTip", &PanelChooseCard::goChooseErrorTip);
    t.Field("cardItems", &PanelChooseCard::cardItems);
}

void PanelChooseCard::Start() {
    // The three looks share one handler per button kind, so the look chosen later changes only
    // what is seen, not what a click does.
    for (auto* b : {&goOkNormal, &goOkCommercial, &goOkMislead})
        if (engine::GameObject* go = b->Get())
            engine::ui::PointerListener::Get(go)->onClick.Add(this, &PanelChooseCard::OnBtnOkNormalClick);
    for (auto* b : {&goCloseNormal, &goCloseCommercial, &goCloseMislead})
        if (engine::GameObject* go = b->Get())
            engine::ui::PointerListener::Get(go)->onClick.Add(this, &PanelChooseCard::OnBtnCloseClick);
    for (const auto& handle : cardItems) {
        rewards::ChooseCardItem* card = handle.Get();
        if (card == nullptr) continue;
        // The callback checks the card through a handle at click time, since the card object may
        // be gone by then.
        engine::Handle<rewards::ChooseCardItem> cardHandle(card);
        engine::ui::PointerListener::Get(card->GetGameObject())
            ->onClick.Add(*this, [this, cardHandle](engine::GameObject*) {
                if (rewards::ChooseCardItem* c = cardHandle.Get()) OnBtnCardItemClick(*c);
            });
    }
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChangedEvent(payId, result);
        });
}

// Puts the panel back to its look before a flip: no offer, the hint on, the background click off
// until OnFlipDone. chosenCard_ is not cleared, so reopening the panel does not allow a second
// flip.
void PanelChooseCard::EnterShow() {
    engine::Log::Info("显示抽卡+");
    HideLayouts();
    SetActive(goChooseCardTip, true);
    SetActive(goChooseErrorTip, false);
    SetBgCloseClickable(false);
    GetGameObject()->SetActive(true);
    engine::Log::Info("显示抽卡-");
}

void PanelChooseCard::HideLayouts() {
    SetActive(goItemSkinNormal, false);
    SetActive(goItemSkinCommercial, false);
    SetActive(goItemSkinMislead, false);
}

void PanelChooseCard::SetBgCloseClickable(bool on) {
    if (engine::GameObject* bg = goBgClose.Get()) engine::ui::PointerListener::Get(bg)->SetEnabled(on);
}

void PanelChooseCard::OnBtnCardItemClick(rewards::ChooseCardItem& card) {
    // This one test blocks a second flip, both during the one-second wait and after it.
    if (chosenCard_.Alive()) return;
    if (card.IsVip) {
        if (MonthCardDraws() <= 0) {
            SetActive(goChooseErrorTip, true);
            if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
                posters->RunPosterSet(rewards::SmartPosterType::S7_FlipCard_Enter, true);
            // Leaves before chosenCard_ is set, so the player can still pick another card.
            return;
        }
        engine::Log::Info("选中VIP卡片！");
    }
    const auto data = core::GameHelper::Instance().GetChooseCardData();
    if (!data) return;
    std::vector<std::shared_ptr<data::RewardData>> rewardsLeft;
    std::vector<rewards::ChooseCardItem*> others;
    // The flipped card gets its reward first. A VIP flip takes the VIP prize, and the normal draw
    // prize joins the pool for the other cards, so it is still seen in the row.
    if (card.IsVip) {
        card.RewardData = Reward(data->VipPropID, data->VipAmount);
        rewardsLeft.push_back(Reward(data->DrawPropID, data->DrawAmount));
    } else {
        card.RewardData = Reward(data->DrawPropID, data->DrawAmount);
    }
    card.Refresh();
    for (const auto& handle : cardItems) {
        rewards::ChooseCardItem* other = handle.Get();
        if (other == nullptr || other == &card) continue;
        // A VIP card that was not flipped shows its own separate prize and stays out of the
        // shuffle.
        if (other->IsVip) {
            other->RewardData = Reward(data->NoVipPropID, data->NoVipAmount);
            other->Refresh();
            continue;
        }
        others.push_back(other);
    }
    const std::pair<const std::string*, int> fills[] = {
        {&data->FillPropID1, data->FillAmount1}, {&data->FillPropID2, data->FillAmount2},
        {&data->FillPropID3, data->FillAmount3}, {&data->FillPropID4, data->FillAmount4},
        {&data->FillPropID5, data->FillAmount5}, {&data->FillPropID6, data->FillAmount6}};
    // The pool now holds 6 rewards after a normal flip and 7 after a VIP flip. With one VIP card
    // and 7 normal ones both cases fit: 6 normal cards are left in the first, 7 in the second.
    for (const auto& [id, amount] : fills) rewardsLeft.push_back(Reward(*id, amount));
    // Each reward goes in at a random place among those before it.
    std::vector<std::shared_ptr<data::RewardData>> shuffled;
    for (auto& r : rewardsLeft) {
        // The +1 makes the end a possible place too: with 2 rewards already in, the result is 0, 1
        // or 2.
        const int at = RandomInt(0, static_cast<int>(shuffled.size()) + 1);
        shuffled.insert(shuffled.begin() + at, r);
    }
    if (others.size() == shuffled.size()) {
        for (std::size_t i = 0; i < others.size(); ++i) {
            others[i]->RewardData = shuffled[i];
            others[i]->Refresh();
        }
    } else {
        engine::Log::Error("卡片数量和奖品数量不匹配错误！" + std::to_string(others.size()) + "/" +
                           std::to_string(shuffled.size()));
        // On a mismatch none of these cards gets a reward, rather than some of them. The flipped
        // card already has its own and still opens.
        for (rewards::ChooseCardItem* other : others) other->RewardData = nullptr;
    }
    // Set only after the rewards are dealt, and before the card opens, so further clicks are
    // refused from here on.
    chosenCard_ = &card;
    card.OpenDraw();
    flipTimer_ = kFlipSeconds;
}

void PanelChooseCard::Update() {
    const float dt = engine::Time::DeltaTime();
    // A negative timer is idle. With frames of 0.4 s the wait runs 1.0, 0.6, 0.2, -0.2 and fires
    // on the third frame; the reset to -1 keeps it from firing again.
    if (flipTimer_ >= 0.0f) {
        flipTimer_ -= dt;
        if (flipTimer_ <= 0.0f) {
            flipTimer_ = -1.0f;
            OnFlipDone();
        }
    }
    // Comes after the flip block, so when OnFlipDone starts this timer, the same frame's time is
    // already taken off it.
    if (closeTimer_ >= 0.0f) {
        closeTimer_ -= dt;
        if (closeTimer_ <= 0.0f) {
            closeTimer_ = -1.0f;
            if (engine::GameObject* close = closeButton_.Get()) close->SetActive(true);
        }
    }
}

void PanelChooseCard::OnFlipDone() {
    // The other cards are opened with OpenShow, not OpenDraw, which is kept for the flipped card
    // and for a paid buy-all.
    for (const auto& handle : cardItems)
        if (rewards::ChooseCardItem* c = handle.Get(); c && c != chosenCard_.Get()) c->OpenShow();
    SetActive(goChooseCardTip, false);
    SetBgCloseClickable(true);
    ShowBuyAllLayout();
}

// Picks one of three looks by the cloud skin number: 10, 11 and 12 take the commercial set, 20 the
// mislead set, and other values stay with the normal set chosen at the start. The pointers select
// handles, so the code after the choice is the same for all looks.
void PanelChooseCard::ShowBuyAllLayout() {
    const platform::CloudTriggerData& cloud = platform::CloudParamUtil::GetInstance().GetCurTriggerData();
    const int skin = cloud.PayID8_OneKeyReward_Skin;
    const engine::Handle<engine::GameObject>* look = &goItemSkinNormal;
    const engine::Handle<engine::GameObject>* ok = &goOkNormal;
    const engine::Handle<engine::GameObject>* close = &goCloseNormal;
    const engine::Handle<engine::GameObject>* finger = &goFingerNormal;
    std::string text = cloud.BtnTextNormal;
    std::string fallback = "TIP_BTN_BUY";
    if (skin == 10 || skin == 11 || skin == 12) {
        look = &goItemSkinCommercial, ok = &goOkCommercial, close = &goCloseCommercial, finger = &goFingerCommercial;
        text = cloud.BtnTextCommercial;
        fallback = "TIP_BTN_OK";
    } else if (skin == 20) {
        look = &goItemSkinMislead, ok = &goOkMislead, close = &goCloseMislead, finger = &goFingerMislead;
        text = cloud.BtnTextMislead;
        fallback = "TIP_BTN_RUSH_BUY";
    }
    HideLayouts();
    SetActive(*look, true);
    // The localised fallback replaces the cloud text when StringIsValid returns true, the same
    // sense in which the win panel uses it.
    if (core::Utility1::StringIsValid(text)) text = core::LocalizationUtility::GetValue4(fallback);
    if (engine::GameObject* button = ok->Get())
        if (auto* label = button->GetComponentInChildren<engine::ui::Label>()) label->text = text;
    // Remembered so that Update can show the right button once the delay is over.
    closeButton_ = close->Get();
    // Skins 12 and 20 show the close button only after 2 seconds; the others show it at once and
    // leave the timer idle. The finger is a separate choice: skin 11 has it without the delay.
    const bool late = skin == 20 || skin == 12;
    SetActive(*close, !late);
    closeTimer_ = late ? kLateCloseSeconds : -1.0f;
    SetActive(*finger, skin == 11 || skin == 12 || skin == 20);
    if (const auto pay = core::GameHelper::Instance().GetPayData(kBuyAllPayId)) {
        // Fills the labels of all three looks, as only the active one is visible. Without pay data
        // they keep their old text.
        for (auto* l : {&titleNormal, &titleCommercial, &titleMislead}) SetText(*l, pay->Name());
        for (auto* l : {&dscNormal, &dscCommercial, &dscMislead}) SetText(*l, pay->Desc());
        for (auto* l : {&priceNormal, &priceCommercial, &priceMislead}) SetText(*l, pay->PriceDisplay());
    }
}

void PanelChooseCard::PayBuyAll() {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    // Does nothing while another payment is running; the OK click still goes on to close the
    // panel.
    if (bridge == nullptr || bridge->IsPaying) return;
    // Set before the call, so that a result raised inside CallPay already finds the id it is
    // matched against.
    payIdVar.SetValue(kBuyAllPayId);
    bridge->CallPay(kBuyAllPayId);
    // A purchase settled without a result (a shortage) must not leave the id awaited.
    if (payIdVar.Value() == kBuyAllPayId) payIdVar.Reset();
}

void PanelChooseCard::OnBtnOkNormalClick(engine::GameObject*) {
    PayBuyAll();
    // The owner's callback runs before this panel is hidden, so the win panel is already up when
    // the cards disappear.
    OnOkClicked();
    GetGameObject()->SetActive(false);
    engine::Log::Info("一键购买确定");
}

void PanelChooseCard::OnBtnCloseClick(engine::GameObject*) {
    OnCloseClicked();
    GetGameObject()->SetActive(false);
    engine::Log::Info("一键购买取消");
}

void PanelChooseCard::OnPayStateChangedEvent(const std::string& payId, platform::PayResType result) {
    // Results that do not match the awaited id and state stop here, before anything is granted.
    if (!payIdVar.PayResValid5(payId, result)) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto pay = helper.GetPayData(payId);
    platform::AnalyseUtil::CountEventPack1("抽卡-" + (pay ? pay->Name() : std::string()) + "购买成功次数");
    if (BattleUIController* ui = BattleUIController::CurBattleUIController())
        ui->ShowConfirmDialog("", core::LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    // Opens the cards the player did not flip. The chosen card is skipped because its flip has
    // already granted its reward.
    for (const auto& handle : cardItems)
        if (rewards::ChooseCardItem* c = handle.Get(); c && c != chosenCard_.Get()) c->OpenDraw();
    // Grants the goods of the pay item itself, on top of the cards opened above.
    helper.GrantPayRewards(payId, core::ObtainMethodType2::CostCashBuyPoster);
    rewards::SmartPosterItem::UpdatePayHistory(payId);
}

}  // namespace battle_ui
