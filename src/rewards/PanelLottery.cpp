/*
 * Runs the single and the advanced draw and keeps the free-draw countdown on screen. Both click
 * handlers take the same path: check the data and the payment, pick an entry, open its boxes, and
 * only then spend, grant, count and show. drawRewards carries the goods from the draw to
 * GrantRewards and ShowRewards. needRefresh gates the repeating refresh, which switches itself off
 * once the free draw is available and is switched on again by EnterShow or UseFreeLottery. The
 * cooldown is measured from SingleTime in the lottery archive, so the free check needs no panel
 * instance.
 */
#include "src/rewards/PanelLottery.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/core/PlayerRecords.h"
#include "src/core/Utility1.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/LotteryData.h"
#include "src/data/LotteryLookups.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/NetTimeChecker.h"
#include "src/rewards/RewardDialog.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelLottery, "rewards.PanelLottery") {
    t.Field("backBtn", &PanelLottery::backBtn);
    t.Field("goSingleBtn", &PanelLottery::goSingleBtn);
    t.Field("goAdvBtn", &PanelLottery::goAdvBtn);
    t.Field("coolDownLabel", &PanelLottery::coolDownLabel);
    t.Field("singlePriceLabel", &PanelLottery::singlePriceLabel);
    t.Field("advPriceLabel", &PanelLottery::advPriceLabel);
    t.Field("singleFreeTip", &PanelLottery::singleFreeTip);
    t.Field("rewardDialog", &PanelLottery::rewardDialog);
}

namespace {

using engine::GameObject;
using data::LotteryType;

// The goods of a box list, opened; false when any box gives nothing.
bool OpenAll(const std::vector<std::pair<std::string, int>>& boxes, std::vector<data::RewardData>& opened) {
    // On false the list still holds the boxes opened before the failing one: if the third of ten
    // gives nothing, it has two entries. Callers must drop it then, as both draws do.
    opened.clear();
    for (const auto& [box, count] : boxes) {
        auto [goods, amount] = data::OpenJackpotPrize(box, count);
        if (goods.empty()) return false;
        data::RewardData reward;
        reward.SetReward(std::move(goods), amount);
        opened.push_back(std::move(reward));
    }
    return true;
}

}  // namespace

engine::GameObject* PanelLottery::PageRoot() const {
    return Controller() ? Controller()->goPanelLottery.Get() : nullptr;
}

void PanelLottery::Awake() {
    EntryPageStandIn::Awake();
    // The archive may have been loaded before this Awake, and that load raises no second event, so
    // the handler is also called once by hand.
    core::GameHelper::Instance().OnArchiveLoaded.Add(this, &PanelLottery::OnArchiveLoaded);
    OnArchiveLoaded();
}

// Must name the same object and method as the Add in Awake; the GameHelper instance can outlive
// the panel.
void PanelLottery::OnDestroy() { core::GameHelper::Instance().OnArchiveLoaded.Remove(this, &PanelLottery::OnArchiveLoaded); }

void PanelLottery::OnArchiveLoaded() {
    const auto single = core::GameHelper::Instance().GetLotteryData(LotteryType::Single);
    // Zero when there is no single-draw data. CheckFreeLottery reads the cooldown afresh, so
    // changing this field does not move the countdown.
    freeInterval = single ? single->FreeDrawCooldownSeconds() : 0;
}

void PanelLottery::Start() {
    auto bind = [this](const engine::Handle<GameObject>& button, void (PanelLottery::*handler)(GameObject*)) {
        if (GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(backBtn, &PanelLottery::OnBtnBackClick);
    bind(goSingleBtn, &PanelLottery::OnBtnSingleClick);
    bind(goAdvBtn, &PanelLottery::OnBtnAdvClick);
    // the controller's object stays active, so both run while the panel is hidden
    engine::Handle<PanelLottery> self(this);
    // The tick is never cancelled here; while needRefresh is false it costs one flag test.
    CallRepeating(0.001f, refreshPeriod, [self] {
        if (PanelLottery* p = self.Get()) p->RefreshFreeState();
    });
    // With the refresh switched off, nothing else in this panel reports that a cooldown has run
    // out, so listeners are told to look again at this slower pace. It uses no panel member and so
    // needs no handle.
    CallRepeating(0.001f, notifyPeriod, [] { core::GameHelper::Instance().RaiseLotteryChanged(); });
}

// Compares the seconds since the last free draw with the cooldown. With a cooldown of 3600, 3000
// elapsed seconds give false and 600 remaining; at exactly 3600 the result is true and remaining
// is 0. False with 0 remaining means the draw data or the loaded archive is missing.
bool PanelLottery::CheckFreeLottery(int& remaining) {
    remaining = 0;
    const core::GameHelper& helper = core::GameHelper::Instance();
    const auto single = helper.GetLotteryData(LotteryType::Single);
    const archive::LotteryDataArchive* record = core::LoadedLottery();
    if (!single || record == nullptr) return false;
    const long long interval = single->FreeDrawCooldownSeconds();
    const long long elapsed = core::GameHelper::XXTime() - record->SingleTime;
    if (elapsed < interval) {
        remaining = static_cast<int>(interval - elapsed);
        return false;
    }
    return true;
}

bool PanelLottery::IsFreeLottery() {
    int remaining = 0;
    return CheckFreeLottery(remaining);
}

// Stamping the current time restarts the cooldown. The refresh had switched itself off when the
// draw became free, so it has to be switched on again for the countdown to run.
void PanelLottery::UseFreeLottery() {
    if (archive::LotteryDataArchive* record = core::LoadedLottery()) record->SingleTime = core::GameHelper::XXTime();
    needRefresh = true;
    core::GameHelper::Instance().RaiseLotteryChanged();
}

void PanelLottery::RefreshFreeState() {
    if (!needRefresh) return;
    int remaining = 0;
    if (CheckFreeLottery(remaining)) {
        // The free state has nothing to count down, so the ticks stop working here and the event
        // below is raised once, not every second.
        needRefresh = false;
        if (engine::ui::Label* l = coolDownLabel.Get()) l->GetGameObject()->SetActive(false);
        if (GameObject* tip = singleFreeTip.Get()) tip->SetActive(true);
        if (engine::ui::Label* l = singlePriceLabel.Get()) l->text = core::Localize("TIP_FREE");
        core::GameHelper::Instance().RaiseLotteryChanged();
        return;
    }
    // Also reached with 0 seconds when data or archive is missing; needRefresh stays set, so the
    // next tick tries again.
    if (engine::ui::Label* l = coolDownLabel.Get()) {
        l->GetGameObject()->SetActive(true);
        l->text = engine::Format(core::Localize("TIP_FREE2"), core::Utility1::Time2Str(remaining));
    }
    if (GameObject* tip = singleFreeTip.Get()) tip->SetActive(false);
    const auto single = core::GameHelper::Instance().GetLotteryData(LotteryType::Single);
    if (engine::ui::Label* l = singlePriceLabel.Get()) l->text = "x" + std::to_string(single ? single->Price : 0);
}

void PanelLottery::EnterShow() {
    EntryPageStandIn::EnterShow();
    // Has to come before RefreshFreeState, which otherwise returns at once and leaves the labels
    // of the last visit.
    needRefresh = true;
    RefreshFreeState();
    const auto adv = core::GameHelper::Instance().GetLotteryData(LotteryType::Advanced);
    if (engine::ui::Label* l = advPriceLabel.Get()) l->text = "x" + std::to_string(adv ? adv->Price : 0);
}

// Only checks; the price is taken later by LostReward, once the boxes are open. An amount equal to
// the price is enough, and a missing player archive counts as unable to pay.
bool PanelLottery::CanPay(const std::string& priceType, int price) {
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    if (player && player->Add2SavePropData(priceType) >= price) return true;
    if (frontend::EntryUIController* controller = Controller())
        controller->ShowConfirmPayDialog(data::PayData::PayPropType::Diamond, "", core::Localize("TIP_BUY_LOTTERY2"));
    return false;
}

// Reads drawRewards, so the draw must store its goods there first.
void PanelLottery::GrantRewards(core::ObtainMethodType2 method) {
    core::GameHelper& helper = core::GameHelper::Instance();
    for (const data::RewardData& reward : drawRewards) helper.AddPropAmount(reward.goodsID, reward.amount, method);
}

void PanelLottery::ShowRewards() {
    if (RewardDialog* dialog = rewardDialog.Get()) {
        dialog->SetRewardInfo(drawRewards);
        dialog->ShowRewardInfo();
    }
}

void PanelLottery::OnBtnSingleClick(GameObject*) {
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto single = helper.GetLotteryData(LotteryType::Single);
    archive::LotteryDataArchive* record = core::LoadedLottery();
    if (!single || record == nullptr) return;
    // Decided once and used again when paying, so a cooldown that ends in the middle of this call
    // cannot skip both the time check and the price.
    const bool free = IsFreeLottery();
    if (free) {
        frontend::EntryUIController* controller = Controller();
        platform::NetTimeChecker* checker = controller != nullptr ? controller->timeChecker.Get() : nullptr;
        if (checker == nullptr) return;
        // A free draw needs a passed time check. Without one this click only requests the network
        // time, and the player has to press again; a paid draw skips the check.
        if (!checker->IsCheckTimePass()) {
            checker->ReqNetTime();
            return;
        }
    } else if (!CanPay(single->PriceType, single->Price)) {
        return;
    }
    // pick and open first: a refused draw spends, grants and counts nothing
    const auto entry = helper.GetJackpotSingleData();
    if (entry == nullptr) return;
    std::vector<data::RewardData> opened;
    if (!OpenAll({{entry->ItemID, entry->ItemAmount}}, opened)) return;
    // Either the cooldown restarts or the price is taken, never both.
    if (free)
        UseFreeLottery();
    else
        helper.LostReward(single->PriceType, single->Price, core::ObtainMethodType::LotterySingle);
    // These goods come on top of the box, for a free draw too. They are not put in drawRewards, so
    // the dialog does not list them.
    if (core::Utility1::StringIsValid(single->BuyPropsID))
        helper.AddPropAmount(single->BuyPropsID, single->BuyPropsAmount, core::ObtainMethodType2::LotteryRewardSingle);
    drawRewards = std::move(opened);
    GrantRewards(core::ObtainMethodType2::LotteryRewardSingle);
    // The counters move after the entry was picked, so during the pick they do not yet include
    // this draw. A rank 5 entry raises both counters, any other rank only SingleCount.
    if (entry->Rank == 5) record->SingleCountPotS += 1;
    record->SingleCount += 1;
    ShowRewards();
}

void PanelLottery::OnBtnAdvClick(GameObject*) {
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto adv = helper.GetLotteryData(LotteryType::Advanced);
    archive::LotteryDataArchive* record = core::LoadedLottery();
    if (!adv || record == nullptr) return;
    if (!CanPay(adv->PriceType, adv->Price)) return;
    const auto entry = helper.GetJackpotAdvData();
    if (entry == nullptr) return;
    std::vector<std::pair<std::string, int>> boxes;
    // Item and ItemAmount are numbered from 1. All ten slots go into the list, so one empty slot
    // makes OpenAll refuse the whole draw.
    for (int i = 1; i <= 10; ++i) boxes.emplace_back(entry->Item(i), entry->ItemAmount(i));
    std::vector<data::RewardData> opened;
    if (!OpenAll(boxes, opened)) return;
    // Taken once for all ten boxes, not per box.
    helper.LostReward(adv->PriceType, adv->Price, core::ObtainMethodType::LotteryAdv);
    if (core::Utility1::StringIsValid(adv->BuyPropsID))
        helper.AddPropAmount(adv->BuyPropsID, adv->BuyPropsAmount, core::ObtainMethodType2::LotteryRewardAdv);
    drawRewards = std::move(opened);
    GrantRewards(core::ObtainMethodType2::LotteryRewardAdv);
    if (entry->Rank == 5) record->AdvCountPotS += 1;
    record->AdvCount += 1;
    ShowRewards();
}

void PanelLottery::OnBtnBackClick(GameObject*) {
    // Stops the countdown work while another panel is shown; EnterShow starts it again.
    needRefresh = false;
    if (frontend::EntryUIController* controller = Controller()) controller->BackPrevPanel();
}

}  // namespace rewards
