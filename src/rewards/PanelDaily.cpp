/*
 * Runs the daily gift claim from the dialog's buttons and keeps the dialog current while this
 * component lives. Awake finds the dialog, hooks its three buttons to the handlers here and
 * subscribes to two GameHelper events that both redraw it; OnDestroy drops the subscriptions. A
 * claim passes the time check, the already-drawn check and the row lookup before anything is
 * granted, and marks the day last.
 */
#include "src/rewards/PanelDaily.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DailyData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/NetTimeChecker.h"
#include "src/rewards/DailyGiftDialog.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDaily, "rewards.PanelDaily") { t.Field("goDialogPanel", &PanelDaily::goDialogPanel); }

engine::GameObject* PanelDaily::PageRoot() const { return goDialogPanel.Get(); }

void PanelDaily::Awake() {
    EntryPageStandIn::Awake();
    engine::GameObject* panel = goDialogPanel.Get();
    giftDialog = panel != nullptr ? panel->GetComponent<DailyGiftDialog>() : nullptr;
    if (DailyGiftDialog* dialog = giftDialog.Get()) {
        // The callbacks are stored in the dialog, so they hold a handle and test it on each press
        // instead of capturing this.
        engine::Handle<PanelDaily> self(this);
        dialog->OnSyncTimeBtnClick = [self](engine::GameObject* sender) {
            if (PanelDaily* p = self.Get()) p->OnBtnSyncTimeClick(sender);
        };
        dialog->OnCloseBtnClick = [self](engine::GameObject* sender) {
            if (PanelDaily* p = self.Get()) p->OnBtnCloseClick(sender);
        };
        dialog->OnOkBtnClick = [self](engine::GameObject* sender) {
            if (PanelDaily* p = self.Get()) p->OnBtnOkClick(sender);
        };
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.OnDailyGiftChanged.Add(this, &PanelDaily::RefreshDialog);
    helper.OnDateChanged.Add(this, &PanelDaily::RefreshDialog);
}

void PanelDaily::OnDestroy() {
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.OnDailyGiftChanged.Remove(this, &PanelDaily::RefreshDialog);
    helper.OnDateChanged.Remove(this, &PanelDaily::RefreshDialog);
}

void PanelDaily::RefreshDialog() {
    if (DailyGiftDialog* dialog = giftDialog.Get()) dialog->Refresh();
}

// Without a player archive the answer is false, so no marker shows before there is a player to
// claim for.
bool PanelDaily::HasNewDaily() {
    if (!core::GameHelper::Instance().PlayerArchive) return false;
    return DailyGiftDialog::TodayDrawData() == nullptr;
}

void PanelDaily::OnBtnOkClick(engine::GameObject*) {
    frontend::EntryUIController* controller = Controller();
    platform::NetTimeChecker* checker = controller != nullptr ? controller->timeChecker.Get() : nullptr;
    if (checker == nullptr) return;
    // A press that fails the check only requests the time and ends; the claim needs another press
    // once the check passes.
    if (!checker->IsCheckTimePass()) {
        checker->ReqNetTime();
        return;
    }
    // today's gift is the claimed row once drawn: a second press must not grant it again
    if (DailyGiftDialog::TodayDrawData() != nullptr) return;
    const auto row = DailyGiftDialog::TodayRewardData();
    if (row == nullptr) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    archive::PlayerArchive* player = helper.PlayerArchive.get();
    if (player == nullptr) return;
    if (const auto& role = player->RoleData()) role->LoginDays += 1;
    const auto& vip = player->RoleVipData();
    // A missing VIP record counts as level 0, so the gift is still granted.
    const int amount = row->GrantAmount(vip ? vip->Level : 0);
    // Weapon items are added one by one: an amount of 3 makes three calls of 1, where other goods
    // make one call of 3.
    if (helper.IsWeaponItem(row->RewardType)) {
        for (int i = 0; i < amount; ++i) helper.AddPropAmount(row->RewardType, 1, core::ObtainMethodType2::DailyRewardFree);
    } else {
        helper.AddPropAmount(row->RewardType, amount, core::ObtainMethodType2::DailyRewardFree);
    }
    // Reached only after the grant, so a press that returned early leaves the day unclaimed.
    DailyGiftDialog::TodayDrawDone(*row);
}

void PanelDaily::OnBtnCloseClick(engine::GameObject*) {
    if (engine::GameObject* root = goDialogPanel.Get()) root->SetActive(false);
}

void PanelDaily::OnBtnSyncTimeClick(engine::GameObject*) {
    frontend::EntryUIController* controller = Controller();
    if (platform::NetTimeChecker* checker = controller != nullptr ? controller->timeChecker.Get() : nullptr)
        checker->ReqNetTime();
}

}  // namespace rewards
