/*
 * Sends a typed code to the game service and turns the reply into goods. A press on OK goes
 * through OnOkBtnClick to NetActionUtil, and the answer comes back as OnHttpDone or OnHttpError;
 * the host's OnExchangeDone joins the same path further down, at ApplyRedeemResult. That method
 * checks the whole list before it grants the first item, then saves once. The message line and the
 * input field belong to RedeemDialog, which Awake looks up, so SetTip and HideTip do nothing
 * without it.
 */
#include "src/rewards/PanelRedeem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/SaturatingCount.h"
#include "src/core/Utility1.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/HttpRedeemData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/PayPurchase.h"
#include "src/rewards/RedeemDialog.h"
#include "src/rewards/RewardDialog.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelRedeem, "rewards.PanelRedeem") {
    t.Field("goDialogPanel", &PanelRedeem::goDialogPanel);
    t.Field("rewardDialog", &PanelRedeem::rewardDialog);
}

void PanelRedeem::Awake() {
    entryUIController_ = GetComponent<frontend::EntryUIController>();
    engine::GameObject* panel = goDialogPanel.Get();
    redeemDialog_ = panel != nullptr ? panel->GetComponent<RedeemDialog>() : nullptr;
    if (RedeemDialog* dialog = redeemDialog_.Get()) {
        // The dialog's callbacks hold a handle, not this, and look the panel up at each press;
        // once the panel is gone the press does nothing.
        engine::Handle<PanelRedeem> self(this);
        dialog->OnCloseBtnClick = [self](engine::GameObject*) {
            if (PanelRedeem* p = self.Get())
                if (engine::GameObject* root = p->goDialogPanel.Get()) root->SetActive(false);
        };
        dialog->OnOkBtnClick = [self](engine::GameObject* sender) {
            if (PanelRedeem* p = self.Get()) p->OnOkBtnClick(sender);
        };
    }
}

void PanelRedeem::Start() {
    if (platform::OskelAppUtil* host = platform::OskelAppUtil::Instance())
        host->OnExchangeDone.Add(this, &PanelRedeem::ApplyRedeemResult);
}

void PanelRedeem::OnDestroy() {
    // OnOkBtnClick hands this panel to NetActionUtil as the receiver of the reply, so it is taken
    // out again here, along with the subscription made in Start.
    if (platform::NetActionUtil* net = platform::NetActionUtil::Instance()) net->RemoveAction(this);
    if (platform::OskelAppUtil* host = platform::OskelAppUtil::Instance())
        host->OnExchangeDone.Remove(this, &PanelRedeem::ApplyRedeemResult);
}

void PanelRedeem::ShowDialog() {
    if (engine::GameObject* root = goDialogPanel.Get()) root->SetActive(true);
    HideTip();
}

// Writing a tip also empties the input field, so a code that must outlive the call has to be
// copied first.
void PanelRedeem::SetTip(const std::string& text) {
    RedeemDialog* dialog = redeemDialog_.Get();
    if (dialog == nullptr) return;
    if (engine::ui::InputField* input = dialog->inputLabel.Get()) input->SetText("");
    if (engine::ui::Label* tip = dialog->tipLabel.Get()) {
        tip->text = text;
        tip->GetGameObject()->SetActive(true);
    }
}

void PanelRedeem::HideTip() {
    if (RedeemDialog* dialog = redeemDialog_.Get())
        if (engine::ui::Label* tip = dialog->tipLabel.Get()) tip->GetGameObject()->SetActive(false);
}

void PanelRedeem::OnOkBtnClick(engine::GameObject*) {
    HideTip();
    RedeemDialog* dialog = redeemDialog_.Get();
    const engine::ui::InputField* input = dialog != nullptr ? dialog->inputLabel.Get() : nullptr;
    // A copy, because the loading tip below clears the field before GetRedeem is given the code. A
    // missing dialog or field reads as an empty code and ends here, before the loading sign
    // appears.
    const std::string code = input != nullptr ? input->text : std::string();
    if (code.empty()) return;
    frontend::EntryUIController* entry = entryUIController_.Get();
    if (entry != nullptr) entry->ShowMiniLoading();
    SetTip(core::LocalizationUtility::GetValue4("TIP_REDEEM_LOADING"));
    platform::NetActionUtil* net = platform::NetActionUtil::Instance();
    // A false return or a missing NetActionUtil has to hide the loading sign here; for a request
    // that went out, OnHttpDone or OnHttpError does it.
    if (net == nullptr || !net->GetRedeem(this, code)) {
        if (entry != nullptr) entry->HideMiniLoading();
        SetTip(core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: " +
               std::to_string(static_cast<int>(platform::NetworkErrorType::Network_error_send_error)));
    }
}

void PanelRedeem::OnHttpDone(bool success, const std::string& message, const std::vector<data::RewardData>& rewards) {
    if (frontend::EntryUIController* entry = entryUIController_.Get()) entry->HideMiniLoading();
    ApplyRedeemResult(success, message, rewards);
}

void PanelRedeem::OnHttpError(platform::NetworkErrorType error) {
    if (frontend::EntryUIController* entry = entryUIController_.Get()) entry->HideMiniLoading();
    SetTip(core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: " +
           std::to_string(static_cast<int>(error)));
}

void PanelRedeem::FillReward(std::vector<data::RewardData>& rewards, const std::string& propId, int amount) const {
    // A true StringIsValid marks an id to leave out, here as in ApplyRedeemResult.
    if (core::Utility1::StringIsValid(propId) || amount <= 0) return;
    data::RewardData reward;
    reward.SetReward(propId, amount);
    rewards.push_back(std::move(reward));
}

void PanelRedeem::ApplyRedeemResult(bool success, std::string text, std::vector<data::RewardData> rewards) {
    if (!success) {
        SetTip(text);
        return;
    }
    // The whole result is checked before anything is granted: one amount out of bounds refuses it.
    for (const data::RewardData& reward : rewards) {
        // Slots that the granting loop skips for their id are not measured either, so a leftover
        // amount in one cannot refuse the rest.
        if (core::Utility1::StringIsValid(reward.goodsID)) continue;
        const std::string why = platform::ReplyAmountRefusal(reward.goodsID, reward.amount);
        if (why.empty()) continue;
        engine::Log::Warning("Redeem result refused: amount " + std::to_string(reward.amount) + " of item " +
                             reward.goodsID + " " + why + "; nothing is granted.");
        SetTip(core::LocalizationUtility::GetValue4("TIP_REDEEM_NET_ERROR") + " code: " +
               std::to_string(static_cast<int>(platform::NetworkErrorType::Network_error_unknown)));
        return;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    std::vector<data::RewardData> shown;
    bool credit = false;
    bool granted = false;
    for (const data::RewardData& reward : rewards) {
        if (reward.amount <= 0 || core::Utility1::StringIsValid(reward.goodsID)) continue;  // an empty slot
        if (data::PayData::IsPayId(reward.goodsID)) {
            // The credit is price times units: at a Price() of 600 and an amount of 3, 1800 goes
            // to OnRechargeSuccess. The cast makes the multiplication run in long long, and
            // ClampCount bounds the product afterwards.
            if (const auto pay = helper.GetPayData(reward.goodsID)) {
                // All units in one step: a large count costs no more time than one.
                helper.OnRechargeSuccess(
                    core::ClampCount(static_cast<long long>(pay->Price()) * reward.amount, "recharge"));
                PayPurchase::Grant(reward.goodsID, core::ObtainMethodType2::CostCashBuyDiamond, reward.amount);
                granted = true;
            } else {
                engine::Log::Error("计费点为空错误！" + reward.goodsID);
            }
            credit = true;
        } else if (reward.goodsID == REDEEM_RECHARG) {
            // Here the amount is itself the credit: "2099" with 500 recharges 500, with no price
            // looked up.
            helper.OnRechargeSuccess(reward.amount);
            credit = true;
            granted = true;
        } else {
            helper.AddPropAmount(reward.goodsID, reward.amount, core::ObtainMethodType2::RedeemReward);
            shown.push_back(reward);
            granted = true;
        }
    }
    if (credit)
        if (frontend::EntryUIController* entry = entryUIController_.Get())
            entry->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_REWARD1"));
    if (!shown.empty())
        if (RewardDialog* dialog = rewardDialog.Get()) {
            dialog->SetRewardInfo(shown);
            dialog->ShowRewardInfo();
        }
    // Reached for a successful result even when nothing was granted; a failed or refused one has
    // returned earlier and leaves the dialog open with its tip.
    if (engine::GameObject* root = goDialogPanel.Get()) root->SetActive(false);
    // The goods are kept at once: a game that ends before its next save must not lose them.
    if (granted) helper.SaveArchiveToLocal();
}

}  // namespace rewards
