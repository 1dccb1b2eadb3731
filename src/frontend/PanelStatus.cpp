/*
 * Keeps the currency labels in step with the player archive and turns button presses into changes
 * of that archive. Awake binds the dialogs and the money-changed event; Start adds the buttons,
 * the reward-video event and a repeating AddEnergyAuto. Recovery and purchases write the archive
 * first and then call PlayerMoneyChangedEvent, the counterpart of the event RefreshPlayerStates
 * listens to. That refresh also sets energyNotFull, and until it is true AddEnergyAuto credits
 * nothing and shows the full state.
 */
#include "src/frontend/PanelStatus.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility1.h"
#include "src/data/RoleData.h"
#include "src/data/VipData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/MenuHostCalls.h"
#include "src/platform/RewardedVideoAdEventArgs.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/VipBonusUtil.h"
#include "src/shop/ShopHeldDialogs.h"

namespace frontend {

// _entryUIController is not registered here: Awake looks it up, so this component must sit on the
// same object as the EntryUIController for messages and page changes to work.
LS_REGISTER_COMPONENT(PanelStatus, "frontend.PanelStatus") {
    t.Field("goEnergy", &PanelStatus::goEnergy);
    t.Field("energyLabel", &PanelStatus::energyLabel);
    t.Field("energyDialog", &PanelStatus::energyDialog);
    t.Field("energyTimeLabel", &PanelStatus::energyTimeLabel);
    t.Field("energyTimeProgress", &PanelStatus::energyTimeProgress);
    t.Field("goCoin", &PanelStatus::goCoin);
    t.Field("coinLabel", &PanelStatus::coinLabel);
    t.Field("coinDialog", &PanelStatus::coinDialog);
    t.Field("goDiamond", &PanelStatus::goDiamond);
    t.Field("diamondLabel", &PanelStatus::diamondLabel);
    t.Field("goHotDiamond", &PanelStatus::goHotDiamond);
    t.Field("hotDiamondLabel", &PanelStatus::hotDiamondLabel);
}

namespace {

using core::GameHelper;
// Item ids passed to GameHelper: kDiamond is what LostReward takes for a purchase, kHotDiamond
// what AddPropAmount grants for a video.
constexpr const char* kDiamond = "63003";
constexpr const char* kHotDiamond = "99999996";

// Can be null, so callers test the result before use.
archive::PlayerArchive* Archive() { return GameHelper::Instance().PlayerArchive.get(); }

// The energy cap of the player's level; none without a role row.
std::optional<int> MaxEnergy() {
    const archive::PlayerArchive* archive = Archive();
    if (archive == nullptr || archive->RoleData() == nullptr) return std::nullopt;
    // Find gives a pointer to the stored entry, and that entry can be null too, so both are tested
    // before Energy is read.
    const auto* row = GameHelper::Instance().RoleDataDic.Find(archive->RoleData()->RoleLevel);
    if (row == nullptr || *row == nullptr) return std::nullopt;
    return (*row)->Energy;
}

// The daily energy purchase limit of the player's VIP rank, counted in purchases.
bool CanBuyEnergyToday() { return rewards::VipBonusUtil::Instance().CheckCanAddByType(rewards::BuyType1003::DailyBuyEnergy); }

// Uses up one purchase of the daily limit, so it is called only after both the limit and the price
// have been checked.
void CountEnergyBuy() { rewards::VipBonusUtil::Instance().AddBuyCountOnce(rewards::BuyType1003::DailyBuyEnergy); }

void RunPosters(rewards::SmartPosterType type) {
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance()) posters->RunPosterSet(type, true);
}

}  // namespace

void PanelStatus::Awake() {
    _entryUIController = GetComponent<EntryUIController>();
    GameHelper::Instance().OnPlayerMoneyChangedEvent.Add(this, &PanelStatus::RefreshPlayerStates);
    // The dialogs are the bar's own: bound once, as soon as the bar exists.
    if (ConfirmDialog* dialog = energyDialog.Get()) {
        // The callbacks hold a Handle instead of this: once the bar is gone, Get returns null and
        // a click does nothing.
        dialog->OnOkBtnClick = [self = engine::Handle<PanelStatus>(this)](engine::GameObject* sender) {
            if (PanelStatus* status = self.Get()) status->OnEnergyBuyOk(sender);
        };
        dialog->OnCloseBtnClick = [self = engine::Handle<PanelStatus>(this)](engine::GameObject* sender) {
            if (PanelStatus* status = self.Get()) status->OnEnergyDialogClose(sender);
        };
    }
    // The Ok2 and Close events are reached only when the Ok1 event exists, so this one test stands
    // for all three.
    if (auto* ok1 = shop::CoinDialogOk1Click(coinDialog)) {
        ok1->Add(this, &PanelStatus::OnCoinBuyOk1);
        shop::CoinDialogOk2Click(coinDialog)->Add(this, &PanelStatus::OnCoinBuyOk2);
        shop::CoinDialogCloseClick(coinDialog)->Add(this, &PanelStatus::OnCoinDialogClose);
    }
}

void PanelStatus::Start() {
    if (core::EventComponent* events = core::GameEntry::Event()) {
        events->Subscribe(platform::RewardedVideoAdEventArgs::EventId(), {this, &PanelStatus::OnHotDiamondAddEvent});
        // Remembered so that OnDestroy unsubscribes only what was subscribed: there may be no
        // event component here, or Start may not have run.
        subscribedAdEvent_ = true;
    }
    BindClick(goEnergy, this, &PanelStatus::OnBtnEnergyClick);
    BindClick(goCoin, this, &PanelStatus::OnBtnCoinClick);
    BindClick(goDiamond, this, &PanelStatus::OnBtnDiamondClick);
    BindClick(goHotDiamond, this, &PanelStatus::OnBtnHotDiamondClick);
    // The offer texts are filled once because prices and amounts are constants: 500 diamonds for
    // 120 energy, 100 diamonds for 5000 coins.
    if (ConfirmDialog* dialog = energyDialog.Get())
        if (engine::ui::Label* l = dialog->contentLabel.Get())
            l->text = engine::Format(core::LocalizationUtility::GetValue4("TIP_COST_BUY1"), EnergyPrice, EnergyAmount);
    if (engine::ui::Label* l = shop::CoinDialogContentLabel(coinDialog))
        l->text = engine::Format(core::LocalizationUtility::GetValue4("TIP_COST_BUY2"), CoinPrice, CoinAmount);
    // The first run comes almost at once, so energy due from earlier can be credited soon after
    // the bar appears; later runs follow every _addEnergyInterval seconds.
    CallRepeating(0.001f, static_cast<float>(_addEnergyInterval), [this] { AddEnergyAuto(); });
}

void PanelStatus::OnDestroy() {
    GameHelper::Instance().OnPlayerMoneyChangedEvent.Remove(this, &PanelStatus::RefreshPlayerStates);
    if (!subscribedAdEvent_) return;
    if (core::EventComponent* events = core::GameEntry::Event())
        events->Unsubscribe(platform::RewardedVideoAdEventArgs::EventId(), {this, &PanelStatus::OnHotDiamondAddEvent});
}

void PanelStatus::RefreshPlayerStates() {
    engine::Log::Info("Refresh State Info");
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    const int energy = archive->Energy();
    const std::optional<int> max = MaxEnergy();
    // Logged once per bar, since this method runs again on each money change.
    if (!max && !missingRowLogged_) {
        missingRowLogged_ = true;
        engine::Log::Warning("PanelStatus: no role row for the player's level; energy is not recovered");
    }
    // Without a maximum the flag is false, which stops AddEnergyAuto, and the label shows the bare
    // amount, such as 37 instead of 37/60.
    energyNotFull = max && energy < *max;
    if (engine::ui::Label* l = energyLabel.Get())
        l->text = max ? std::to_string(energy) + "/" + std::to_string(*max) : std::to_string(energy);
    if (engine::ui::Label* l = coinLabel.Get()) l->text = std::to_string(archive->Coin());
    if (engine::ui::Label* l = diamondLabel.Get()) l->text = std::to_string(archive->Diamond());
    if (engine::ui::Label* l = hotDiamondLabel.Get()) l->text = std::to_string(archive->HotDiamond());
}

// Credits the whole intervals since EnergyLastTime and moves the stamp so that the unfinished part
// still counts next time. With an interval of 300, 700 seconds elapsed and room for more than two
// points, n is 2 and the remainder 100: energy rises by 2 and the stamp becomes now - 100.
void PanelStatus::AddEnergyAuto() {
    archive::PlayerArchive* archive = Archive();
    const std::optional<int> max = MaxEnergy();
    if (!energyNotFull || archive == nullptr || archive->RoleData() == nullptr || !max) {
        ShowEnergyTime(true, 0, 0);
        return;
    }
    const int energy = archive->Energy();
    // The flag dates from the last refresh and energy can have risen since, so the amount itself
    // is tested again.
    if (energy >= *max) {
        energyNotFull = false;
        ShowEnergyTime(true, 0, 0);
        return;
    }
    archive::RoleDataArchive& role = *archive->RoleData();
    const long long now = GameHelper::XXTime();
    // A stamp of 0 or less counts as no time passed: that run credits nothing and only sets the
    // stamp to now.
    const long long elapsed = role.EnergyLastTime > 0 ? now - role.EnergyLastTime : 0;
    if (elapsed < 0) {
        // The clock went back: nothing is credited, the countdown starts again from now.
        role.EnergyLastTime = now;
        ShowEnergyTime(false, 0, static_cast<float>(role.EnergyIntervalTime));
        return;
    }
    const long long interval = role.EnergyIntervalTime;
    // An interval of 0 or less yields no points, which also avoids a division by zero.
    const long long n = interval > 0 ? elapsed / interval : 0;
    if (energy + n < *max) {
        const long long remainder = elapsed - n * interval;
        ShowEnergyTime(false, static_cast<float>(remainder), static_cast<float>(interval));
        role.EnergyLastTime = now - remainder;
        archive->AddEnergy(static_cast<int>(n));
    } else {
        // Only the gap is added and the remainder is dropped: at 58 of 60 with n = 5, energy rises
        // by 2 and the stamp becomes now.
        ShowEnergyTime(true, 0, 0);
        role.EnergyLastTime = now;
        archive->AddEnergy(*max - energy);
    }
    // Comes after both the stamp and the energy are written, so listeners read the new state. It
    // is raised even when n is 0.
    GameHelper::Instance().PlayerMoneyChangedEvent();
}

void PanelStatus::ShowEnergyTime(bool full, float remainder, float interval) {
    // Covers the cases without a countdown; the interval test also protects the division further
    // down.
    if (remainder == 0 || full || interval == 0) {
        if (engine::ui::Label* l = energyTimeLabel.Get()) l->text.clear();
        if (engine::ui::ProgressBar* p = energyTimeProgress.Get()) p->SetValue(100);
        return;
    }
    // Both parts are cut to whole minutes before the subtraction: an interval of 300 and a
    // remainder of 100 give 5 - 1 = 4 minutes, passed on as 240 seconds.
    const long long minutes = static_cast<long long>(interval / 60) - static_cast<long long>(remainder / 60);
    if (engine::ui::Label* l = energyTimeLabel.Get()) l->text = core::Utility1::Time2String1(minutes * 60);
    if (engine::ui::ProgressBar* p = energyTimeProgress.Get()) p->SetValue(remainder / interval);
}

// Takes a localization key, not finished text; without a controller the message is dropped
// silently.
void PanelStatus::Tell(const char* key) {
    if (EntryUIController* controller = _entryUIController.Get())
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4(key));
}

void PanelStatus::OnBtnEnergyClick(engine::GameObject* /*sender*/) {
    if (ConfirmDialog* dialog = energyDialog.Get()) dialog->GetGameObject()->SetActive(true);
}

// The dialog closes whatever the outcome. The daily limit is tested before the diamonds, so a
// player who fails both is told about the limit.
void PanelStatus::OnEnergyBuyOk(engine::GameObject* /*sender*/) {
    if (ConfirmDialog* dialog = energyDialog.Get()) dialog->GetGameObject()->SetActive(false);
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    const char* key = "TIP_BUY_FAIL_DIAMOND1";
    if (!CanBuyEnergyToday()) {
        key = "TIP_VIP_BUY_ENERGY";
    } else if (archive->Diamond() >= EnergyPrice) {
        CountEnergyBuy();
        GameHelper& gh = GameHelper::Instance();
        gh.LostReward(kDiamond, EnergyPrice, core::ObtainMethodType::EnergyBuy);
        // The full 120 is passed on even if it lifts energy above the level's maximum;
        // AddEnergyAuto then recovers nothing until energy is below the maximum again.
        archive->AddEnergy(EnergyAmount);
        gh.PlayerMoneyChangedEvent();
        key = "TIP_BUY_SUCC1";
    }
    Tell(key);
}

void PanelStatus::OnEnergyDialogClose(engine::GameObject* /*sender*/) {
    if (ConfirmDialog* dialog = energyDialog.Get()) dialog->GetGameObject()->SetActive(false);
}

// The whole bundle is bought or nothing: three times costs 300 diamonds for 15000 coins, and with
// 299 diamonds the archive stays unchanged.
void PanelStatus::BuyCoins(int times) {
    shop::HideCoinDialog(coinDialog);
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    const int price = times * CoinPrice;
    if (archive->Diamond() < price) {
        Tell("TIP_BUY_FAIL_DIAMOND1");
        return;
    }
    GameHelper& gh = GameHelper::Instance();
    gh.LostReward(kDiamond, price, core::ObtainMethodType::CoinBuy);
    archive->AddCoin(times * CoinAmount);
    gh.PlayerMoneyChangedEvent();
    Tell("TIP_BUY_SUCC1");
}

void PanelStatus::OnCoinBuyOk1(engine::GameObject* /*sender*/) { BuyCoins(1); }

// The multiple comes from the dialog and scales price and coins alike.
void PanelStatus::OnCoinBuyOk2(engine::GameObject* /*sender*/) {
    BuyCoins(shop::CoinDialogMultiBuy(coinDialog));
}

void PanelStatus::OnCoinDialogClose(engine::GameObject* /*sender*/) { shop::HideCoinDialog(coinDialog); }

// Opens the same page as the diamond button; only the poster set run afterwards differs.
void PanelStatus::OnBtnCoinClick(engine::GameObject* /*sender*/) {
    if (EntryUIController* controller = _entryUIController.Get()) controller->ShowNextPanel(GameUIType::BuyDiamond);
    RunPosters(rewards::SmartPosterType::S6_BuyDiamond_Enter_Coin);
}

void PanelStatus::OnBtnDiamondClick(engine::GameObject* /*sender*/) {
    if (EntryUIController* controller = _entryUIController.Get()) controller->ShowNextPanel(GameUIType::BuyDiamond);
    RunPosters(rewards::SmartPosterType::S6_BuyDiamond_Enter_Diamond);
}

// Only requests the video; the reward follows in OnHotDiamondAddEvent, matched by the same tag.
void PanelStatus::OnBtnHotDiamondClick(engine::GameObject* /*sender*/) { menuhost::ShowRewardedVideoAd(kHotCoinVideo); }

// Type, tag and success must all match before the 10 hot diamonds are granted, so a video shown
// for another purpose or one that did not succeed gives nothing here.
void PanelStatus::OnHotDiamondAddEvent(engine::Object* /*sender*/, const core::GlobalEventArgs& args) {
    const auto* video = dynamic_cast<const platform::RewardedVideoAdEventArgs*>(&args);
    if (video == nullptr || video->Args != kHotCoinVideo || !video->IsSuccess) return;
    GameHelper::Instance().AddPropAmount(kHotDiamond, 10, core::ObtainMethodType2::VideoADReward);
}

}  // namespace frontend
