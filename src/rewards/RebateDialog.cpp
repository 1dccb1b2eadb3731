/*
 * Sells the rebate plan once its cost is covered, lets diamonds build up over time and pays them
 * out. The state lives in the role archive: IsRebate1 marks the plan as bought, RebateAmount1
 * holds the waiting diamonds and RebateReadyTime the start of the running interval. A repeating
 * timer calls TickRebate, which asks CheckRebateTime for whole intervals and adds them up to the
 * cap. Opening, buying and collecting all end in Recalculate, which ticks once and redraws.
 */
#include "src/rewards/RebateDialog.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/Localize.h"
#include "src/core/PlayerRecords.h"
#include "src/core/Utility1.h"
#include "src/data/PayData.h"
#include "src/frontend/CloudArchiveEntry.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/platform/AdComponent.h"

namespace rewards {

using engine::GameObject;

LS_REGISTER_COMPONENT(RebateDialog, "rewards.RebateDialog") {
    t.Field("costDiamondAmount", &RebateDialog::costDiamondAmount);
    t.Field("drawDiamondAmount", &RebateDialog::drawDiamondAmount);
    t.Field("drawDiamondMax", &RebateDialog::drawDiamondMax);
    t.Field("drawJumpInterval", &RebateDialog::drawJumpInterval);
    t.Field("tickPeriod", &RebateDialog::tickPeriod);
    t.Field("goCloseBtn", &RebateDialog::goCloseBtn);
    t.Field("goNotRebate", &RebateDialog::goNotRebate);
    t.Field("goBuyBtn", &RebateDialog::goBuyBtn);
    t.Field("goIsRebate", &RebateDialog::goIsRebate);
    t.Field("goDrawBtn", &RebateDialog::goDrawBtn);
    t.Field("costAmountLabel", &RebateDialog::costAmountLabel);
    t.Field("drawAmountLabel", &RebateDialog::drawAmountLabel);
    t.Field("coolDownLabel", &RebateDialog::coolDownLabel);
    t.Field("rule1Label", &RebateDialog::rule1Label);
    t.Field("rule2Label", &RebateDialog::rule2Label);
    t.Field("rule3Label", &RebateDialog::rule3Label);
    t.Field("CloudArchiveEntry", &RebateDialog::CloudArchiveEntry);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

void RebateDialog::Awake() {
    entryController = GetComponentInParent<frontend::EntryUIController>();
    if (frontend::CloudArchiveEntry* cloud = CloudArchiveEntry.Get()) cloud->entryController = entryController;
    // The timer holds a handle instead of a bare pointer, so a tick that comes after the dialog is
    // gone does nothing.
    engine::Handle<RebateDialog> self(this);
    CallRepeating(0.001f, tickPeriod, [self] {
        if (RebateDialog* dialog = self.Get()) dialog->TickRebate();
    });
}

void RebateDialog::Start() {
    frontend::BindClick(goCloseBtn, this, &RebateDialog::onBtnCloseClick);
    frontend::BindClick(goBuyBtn, this, &RebateDialog::OnBtnBuyClick);
    frontend::BindClick(goDrawBtn, this, &RebateDialog::OnBtnGoDrawClick);
}

// The result is at least 1, which keeps the division in CheckRebateTime valid even when
// drawJumpInterval is 0 or negative.
int RebateDialog::GetRebateInterval() const {
    const core::GlobalSetting* setting = core::GlobalSetting::Instance();
    if (setting != nullptr && setting->RebateInterval > 0) return setting->RebateInterval;
    return drawJumpInterval > 0 ? drawJumpInterval : 1;
}

void RebateDialog::EnterShow() {
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->ShowBannerAd();
    GetGameObject()->SetActive(true);
    Recalculate();
}

bool RebateDialog::IsRebateFull() const {
    const archive::RoleDataArchive* role = core::LoadedRole();
    return role != nullptr && role->RebateAmount1 >= drawDiamondMax;
}

// The caller must have checked that a role is loaded, as TickRebate does, because the pointer is
// used here without a test. With an interval of 21600, 20000 elapsed seconds give false and 1600
// remaining, while 50000 give true and 2 multiples.
bool RebateDialog::CheckRebateTime(long long& remaining, long long& multiples) {
    archive::RoleDataArchive& role = *core::LoadedRole();
    const long long now = core::GameHelper::XXTime();
    long long start = role.RebateReadyTime;
    // None started yet, or the clock went back before the start: the interval starts now.
    if (start <= 0 || now < start) {
        start = now;
        role.RebateReadyTime = start;
    }
    const long long interval = GetRebateInterval();
    const long long elapsed = now - start;
    if (elapsed < interval) {
        remaining = interval - elapsed;
        multiples = 0;
        return false;
    }
    remaining = 0;
    multiples = elapsed / interval;
    return true;
}

void RebateDialog::TickRebate() {
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr || !role->IsRebate1) return;
    // The full interval is the default countdown. It stays on screen while the plan is full and in
    // the tick that has just added diamonds.
    long long shown = GetRebateInterval();
    long long remaining = 0;
    long long multiples = 0;
    // This test comes first so that a full plan leaves RebateReadyTime untouched. DrawRebate
    // resets that time when the diamonds are taken.
    if (IsRebateFull()) {
        // Nothing accrues while the plan is full.
    } else if (CheckRebateTime(remaining, multiples)) {
        engine::Log::Info("倒计时结束，增加钻石！");
        // The sum is made in 64 bits and capped before the cast, so a very long absence cannot
        // overflow the int. With 30 waiting, 2 intervals give 90; 10 intervals give 330, cut to
        // 180.
        const long long amount = role->RebateAmount1 + multiples * drawDiamondAmount;
        role->RebateAmount1 = static_cast<int>(std::min<long long>(drawDiamondMax, amount));
        core::GameHelper::Instance().RaiseRebateChanged();
        // The next interval counts from now, so the same time is not paid again on the next tick.
        role->RebateReadyTime = core::GameHelper::XXTime();
        RefreshDrawAmountLabel();
        RefreshButtons();
    } else {
        shown = remaining;
    }
    SetText(coolDownLabel, core::Utility1::Time2Str(shown));
}

void RebateDialog::RefreshDrawAmountLabel() {
    const archive::RoleDataArchive* role = core::LoadedRole();
    SetText(drawAmountLabel, "x" + std::to_string(role != nullptr ? role->RebateAmount1 : 0));
}

void RebateDialog::RefreshButtons() {
    const archive::RoleDataArchive* role = core::LoadedRole();
    const bool bought = role != nullptr && role->IsRebate1;
    frontend::SetShown(goIsRebate, bought);
    frontend::SetShown(goNotRebate, !bought);
    // With nothing waiting the draw button is hidden. Before the purchase its state is left as it
    // was.
    if (bought) frontend::SetShown(goDrawBtn, role->RebateAmount1 > 0);
}

void RebateDialog::Recalculate() {
    // The tick runs first so that the labels and buttons below show the amount including what has
    // just accrued.
    TickRebate();
    RefreshDrawAmountLabel();
    RefreshButtons();
    SetText(costAmountLabel, std::to_string(costDiamondAmount));
    // The rule text takes hours: 21600 seconds become 6.
    const float hours = static_cast<float>(GetRebateInterval()) / 3600.0f;
    SetText(rule1Label, engine::Format(core::Localize("TIP_REBATE_RULE1"), hours, drawDiamondAmount));
    SetText(rule2Label, engine::Format(core::Localize("TIP_REBATE_RULE2"), drawDiamondMax));
    SetText(rule3Label, core::Localize("TIP_REBATE_RULE3"));
}

void RebateDialog::OnBtnBuyClick(GameObject* /*sender*/) {
    core::GameHelper& gh = core::GameHelper::Instance();
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr || gh.PlayerArchive == nullptr) return;
    // A balance equal to the cost is enough. Below it the pay dialog is offered and nothing is
    // taken.
    if (gh.PlayerArchive->Diamond() < costDiamondAmount) {
        if (frontend::EntryUIController* entry = entryController.Get())
            entry->ShowConfirmPayDialog(data::PayData::PayPropType::Diamond, "", core::Localize("TIP_BUY_LOTTERY2"));
        return;
    }
    gh.LostReward("63003", costDiamondAmount, core::ObtainMethodType::CoinBuy);
    role->IsRebate1 = true;
    // The first share is set at once. The interval itself is started by the tick inside
    // Recalculate if no start time is stored yet.
    role->RebateAmount1 = drawDiamondAmount;
    gh.RaiseRebateChanged();
    Recalculate();
}

void RebateDialog::OnBtnGoDrawClick(GameObject* /*sender*/) {
    DrawRebate();
    Recalculate();
}

void RebateDialog::DrawRebate() {
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    // This must run before the amount is cleared, since IsRebateFull reads it. While the plan was
    // full the start time stood still, and without the reset the next tick would pay for all that
    // time. When the plan is not full, the running interval goes on.
    if (IsRebateFull()) role->RebateReadyTime = core::GameHelper::XXTime();
    gh.AddPropAmount("63003", role->RebateAmount1, core::ObtainMethodType2::DailyRewardVip);
    role->RebateAmount1 = 0;
    gh.RaiseRebateChanged();
    if (frontend::EntryUIController* entry = entryController.Get())
        entry->ShowConfirmDialog(core::Localize("TIP_REWARD1"));
}

void RebateDialog::onBtnCloseClick(GameObject* /*sender*/) {
    // Hides the banner that EnterShow put up.
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->HideBannerAd();
    if (frontend::CloudArchiveEntry* cloud = CloudArchiveEntry.Get()) cloud->SaveCloudArchiveNoDialog();
    GetGameObject()->SetActive(false);
}

}  // namespace rewards
