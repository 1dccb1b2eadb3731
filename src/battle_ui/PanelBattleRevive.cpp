/*
 * Offers a revive against a countdown and settles it by a free use, coins or a purchase. EnterShow
 * fills the labels and starts the timer; the timer's end, the close button, a paid or free revive
 * and the purchase dialog all lead to OnHide, which closes the panel, switches the battle UI and
 * reports the outcome. The timer must be stopped before OnHide or the dialog, or it would run on
 * and decline by itself. While a purchase is running its id sits in _varString, which ties the pay
 * event to this panel.
 */
#include "src/battle_ui/PanelBattleRevive.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/RolePlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility.h"
#include "src/data/PayData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/OskelAppUtil.h"
#include "src/platform/PayResType.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace battle_ui {

namespace {

constexpr const char* kRevivePayId = "2009";
constexpr const char* kReviveCoinId = "62002";
constexpr float kReviveSeconds = 5.0f;

void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (engine::GameObject* go = o.Get()) go->SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

// "{0:0}": whole seconds, halves away from zero.
std::string SecondsText(float seconds) { return std::to_string(std::lround(seconds)); }

// Counts as 0 without an archive; as the lowest price is 1, the coin path is then out of reach.
int ReviveCoins() {
    archive::PlayerArchive* player = core::GameHelper::Instance().PlayerArchive.get();
    return player ? player->Revive() : 0;
}

}  // namespace

LS_REGISTER_COMPONENT(PanelBattleRevive, "battle_ui.PanelBattleRevive") {
    t.Field("goPanelBattleRevive", &PanelBattleRevive::goPanelBattleRevive);
    t.Field("goReviveVip", &PanelBattleRevive::goReviveVip);
    t.Field("reviveFreeLabel", &PanelBattleRevive::reviveFreeLabel);
    t.Field("goReviveCommon", &PanelBattleRevive::goReviveCommon);
    t.Field("reviveCostLabel", &PanelBattleRevive::reviveCostLabel);
    t.Field("reviveHasLabel", &PanelBattleRevive::reviveHasLabel);
    t.Field("timerLabel", &PanelBattleRevive::timerLabel);
    t.Field("reasonLabel", &PanelBattleRevive::reasonLabel);
    t.Field("goCloseBtn", &PanelBattleRevive::goCloseBtn);
    t.Field("goCloseBtn2", &PanelBattleRevive::goCloseBtn2);
    t.Field("goOkBtnCharge", &PanelBattleRevive::goOkBtnCharge);
    t.Field("goOkBtnFree", &PanelBattleRevive::goOkBtnFree);
    t.Field("goFreeReviveBtnPanel", &PanelBattleRevive::goFreeReviveBtnPanel);
    t.Field("goChargeReviveBtnPanel", &PanelBattleRevive::goChargeReviveBtnPanel);
}

void PanelBattleRevive::Awake() {
    _battleUIController = GetComponent<BattleUIController>();
    if (!goPanelBattleRevive.Alive()) engine::Log::Error("Missing goPanelBattleRevive error!");
    for (auto* b : {&goCloseBtn, &goCloseBtn2})
        if (engine::GameObject* go = b->Get())
            engine::ui::PointerListener::Get(go)->onClick.Add(this, &PanelBattleRevive::OnBtnCloseClick);
    // Both buttons share one handler, which picks free use, coins or purchase by itself. Which
    // button panel is showing does not decide how the revive is paid.
    for (auto* b : {&goOkBtnCharge, &goOkBtnFree})
        if (engine::GameObject* go = b->Get())
            engine::ui::PointerListener::Get(go)->onClick.Add(this, &PanelBattleRevive::OnBtnChargeClick);
    core::GameHelper::Instance().OnRoleStateChanged.Add(this, &PanelBattleRevive::OnRoleStateChangedEvent);
}

void PanelBattleRevive::Start() {
    // Without a bridge no pay result can arrive; OnOkBtnClick then starts nothing and declines at
    // once.
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChangedEvent(payId, result);
        });
}

void PanelBattleRevive::OnDestroy() {
    core::GameHelper::Instance().OnRoleStateChanged.Remove(this, &PanelBattleRevive::OnRoleStateChangedEvent);
}

// Dungeon and uncharted levels have free revives of their own, and all other level types share the
// first kind. Counting, checking and spending all ask here, so they agree on the kind.
rewards::BuyType1003 PanelBattleRevive::GetFreeReviveType() const {
    switch (core::GameHelper::Instance().LevelType) {
        case core::LevelType::Dungeon: return rewards::BuyType1003::FreeRevive2;
        case core::LevelType::Uncharted: return rewards::BuyType1003::FreeRevive3;
        default: return rewards::BuyType1003::FreeRevive1;
    }
}

int PanelBattleRevive::GetCanBuyCount() const {
    return rewards::VipBonusUtil::Instance().GetCanBuyCount(GetFreeReviveType());
}

bool PanelBattleRevive::CanFreeRevive() const {
    return rewards::VipBonusUtil::Instance().CheckCanAddByType(GetFreeReviveType());
}

// After three paid revives the price is 2 * 3 + 1 = 7. The fixed 9 is what the formula gives at
// four, so the rise just stops there. Free revives do not raise the count.
int PanelBattleRevive::GetReviveCost() const { return paidReviveCount < 4 ? 2 * paidReviveCount + 1 : 9; }

void PanelBattleRevive::EnterShow() {
    const BattleUIController* ui = _battleUIController.Get();
    const PanelBattleFail* fail = ui ? ui->panelBattleFail.Get() : nullptr;
    // Without a fail panel to ask, the reason falls back to FailType::Identity.
    SetText(reasonLabel, PanelBattleFail::ReasonText(fail ? fail->currentFailType : FailType::Identity));
    StartTimer();
    ShowCounts();
}

// Sets the full time again on each show and switches the label back on, since OnTimerDone hides
// it.
void PanelBattleRevive::StartTimer() {
    _leftTimer = kReviveSeconds;
    _isTimerStart = true;
    SetText(timerLabel, SecondsText(_leftTimer));
    if (engine::ui::Label* l = timerLabel.Get()) l->GetGameObject()->SetActive(true);
}

void PanelBattleRevive::Update() {
    if (!_isTimerStart) return;
    _leftTimer -= engine::Time::DeltaTime();
    // Because of the rounding, 4.5 still reads \"5\" and 4.4 reads \"4\"; the label shows \"0\"
    // during about the last half second.
    SetText(timerLabel, SecondsText(_leftTimer));
    if (_leftTimer <= 0.0f) {
        // Clears the running flag first, so the next Update does not close the panel a second
        // time.
        OnTimerDone();
        OnHide(false);
    }
}

void PanelBattleRevive::OnTimerDone() {
    _leftTimer = 0.0f;
    _isTimerStart = false;
    if (engine::ui::Label* l = timerLabel.Get()) l->GetGameObject()->SetActive(false);
}

void PanelBattleRevive::ShowRevivePanel() {
    // Asks whether any free use or coin is left, not whether the price is covered. With no free
    // revive and 2 coins against a price of 3, the first button panel shows and the click leads to
    // the purchase dialog.
    const bool canRevive = GetCanBuyCount() > 0 || ReviveCoins() > 0;
    SetActive(goFreeReviveBtnPanel, canRevive);
    SetActive(goChargeReviveBtnPanel, !canRevive);
}

void PanelBattleRevive::OnRoleStateChangedEvent(core::RoleStateChangeType kind, core::StateChangeType, int) {
    if (kind != core::RoleStateChangeType::All && kind != core::RoleStateChangeType::ReviveChange) return;
    ShowCounts();
}

// Written on every show as well as on every change of the coins.
void PanelBattleRevive::ShowCounts() {
    SetText(reviveFreeLabel, std::to_string(GetCanBuyCount()));
    SetText(reviveCostLabel, std::to_string(GetReviveCost()));
    SetText(reviveHasLabel, std::to_string(ReviveCoins()));
    ShowRevivePanel();
    // Exactly one of the two blocks is switched on: the free one while a free revive is allowed,
    // else the one for coins.
    const bool vip = CanFreeRevive();
    SetActive(goReviveVip, vip);
    SetActive(goReviveCommon, !vip);
}

void PanelBattleRevive::UseFreeRevive() {
    // The use is counted before the event is raised, because the event comes back to ShowCounts,
    // which reads the count that is left.
    rewards::VipBonusUtil::Instance().AddBuyCountOnce(GetFreeReviveType());
    core::GameHelper::Instance().RaiseRoleStateChanged(core::RoleStateChangeType::ReviveChange,
                                                       core::StateChangeType::Cost, 1);
}

void PanelBattleRevive::OnBtnChargeClick(engine::GameObject*) {
    // Stops the countdown before anything else, so it cannot run out behind the purchase dialog
    // and fail the battle while the player decides.
    OnTimerDone();
    if (CanFreeRevive()) {
        platform::AnalyseUtil::CountEventRevive("复活免费使用次数");
        UseFreeRevive();
    } else {
        // Read before the count goes up below: the first paid revive costs 1, and only the next
        // one costs 3.
        const int cost = GetReviveCost();
        if (ReviveCoins() < cost) {
            platform::AnalyseUtil::CountEventRevive("复活弹窗出现次数");
            // Only hides the root. OnHide would report an outcome, which stays open until the
            // dialog is answered.
            SetActive(goPanelBattleRevive, false);
            BattleUIController* ui = _battleUIController.Get();
            frontend::ConfirmDialog* dialog = ui ? ui->reviveDialog.Get() : nullptr;
            if (!dialog) {
                engine::Log::Warning("Missing reviveDialog!");
                // With no dialog there is nobody to answer, so the revive is declined at once
                // instead of leaving the battle waiting.
                CancelRevive();
                return;
            }
            // The callbacks hold a handle and not `this`, as the dialog may keep them longer than
            // the panel lives; a call after that does nothing.
            engine::Handle<PanelBattleRevive> self(this);
            dialog->OnOkBtnClick = [self](engine::GameObject* d) {
                if (PanelBattleRevive* p = self.Get()) p->OnOkBtnClick(d);
            };
            dialog->OnCloseBtnClick = [self](engine::GameObject* d) {
                if (PanelBattleRevive* p = self.Get()) p->OnCloseBtnClick(d);
            };
            dialog->Bool1009 = true;
            std::string text = core::LocalizationUtility::GetValue4("TIP_REVIVE");
            // Without pay data the text is shown as it is, with no description or price filled in.
            if (auto pay = core::GameHelper::Instance().GetPayData(kRevivePayId))
                text = core::Utility::Text::Format(text, pay->Desc(), pay->PriceDisplay());
            dialog->EnterShow("", text);
            return;
        }
        platform::AnalyseUtil::CountEventRevive("复活币使用次数");
        // Raised before the coins are taken, so if that loss reports a role change, ShowCounts
        // already shows the next price.
        ++paidReviveCount;
        core::GameHelper::Instance().LostReward(kReviveCoinId, cost, core::ObtainMethodType::Battle);
    }
    OnHide(true);
}

void PanelBattleRevive::OnOkBtnClick(engine::GameObject*) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    bool started = false;
    if (bridge && !bridge->IsPaying) {
        platform::AnalyseUtil::CountEventRevive("复活弹窗确定次数");
        // Has to be set before CallPay: the result arrives during the call, and
        // OnPayStateChangedEvent ignores results while no id is pending.
        _varString.SetValue(kRevivePayId);
        bridge->CallPay(kRevivePayId);
        started = true;
    }
    // The result comes before CallPay returns; with none for us the revive is declined rather
    // than left waiting.
    if (!started || !_varString.Value().empty()) {
        _varString.Reset();
        CancelRevive();
    }
}

void PanelBattleRevive::OnCloseBtnClick(engine::GameObject*) { CancelRevive(); }

void PanelBattleRevive::CancelRevive() {
    platform::AnalyseUtil::CountEventRevive("复活弹窗取消次数");
    OnHide(false);
}

void PanelBattleRevive::OnPayStateChangedEvent(const std::string& payId, platform::PayResType result) {
    // The event also reports purchases made elsewhere; only the one started by this panel may
    // settle the revive.
    if (_varString.Value().empty() || !_varString.PayValueValid(payId)) return;
    // Cleared before the outcome is handled, so OnOkBtnClick finds no pending id after CallPay and
    // does not decline a second time.
    _varString.Reset();
    if (result != platform::PayResType::Succ) {
        CancelRevive();
        return;
    }
    // This path takes no coins and leaves paidReviveCount alone, so the price of the next coin
    // revive does not rise.
    core::GameHelper::Instance().GrantPayRewards(payId, core::ObtainMethodType2::CostCashRevive);
    rewards::SmartPosterItem::UpdatePayHistory(payId);
    platform::AnalyseUtil::CountEventRevive("复活弹窗成功次数");
    if (BattleUIController* ui = _battleUIController.Get())
        if (frontend::ConfirmDialog* dialog = ui->confirmDialog.Get()) dialog->GetGameObject()->SetActive(false);
    OnHide(true);
}

void PanelBattleRevive::OnBtnCloseClick(engine::GameObject*) {
    platform::AnalyseUtil::CountEventRevive("复活取消次数");
    OnTimerDone();
    OnHide(false);
}

// The common end of every path. The player is brought back before the normal panel shows, and
// OnReviveDone comes last, when the UI has already switched; it is called even without a
// controller.
void PanelBattleRevive::OnHide(bool isRevive) {
    SetActive(goPanelBattleRevive, false);
    if (BattleUIController* ui = _battleUIController.Get()) {
        if (isRevive) {
            if (battle::RolePlayer* player = ui->GetRolePlayer()) player->Birth();
            ui->ShowNormalPanel();
        } else {
            ui->ShowFailPanel();
        }
    }
    OnReviveDone(isRevive);
}

}  // namespace battle_ui
