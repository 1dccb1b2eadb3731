/*
 * Takes a typed gift code, hands it with the device's account string to CloudParamUtil and shows
 * what comes back. Awake wires the two buttons; a click on the redeem button runs Redeem, which
 * gathers account and code, and then RedeemInternal, which makes the call and ends in either a
 * confirm dialog or a reward dialog. The panel itself adds no goods to the player; it only
 * displays the items the call filled in.
 */
#include "src/rewards/PanelFreeDiamond.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/RedeemData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/rewards/RewardDialog.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelFreeDiamond, "rewards.PanelFreeDiamond") {
    t.Field("goDialogPanel", &PanelFreeDiamond::goDialogPanel);
    t.Field("goCloseBtn", &PanelFreeDiamond::goCloseBtn);
    t.Field("goRedeemBtn", &PanelFreeDiamond::goRedeemBtn);
    t.Field("inputLabel", &PanelFreeDiamond::inputLabel);
    t.Field("tipLabel", &PanelFreeDiamond::tipLabel);
    t.Field("rewardDialog", &PanelFreeDiamond::rewardDialog);
}

void PanelFreeDiamond::Awake() {
    // Searches this same object, so the panel has to sit beside the EntryUIController; without one
    // the handle stays empty and the confirm dialog is skipped.
    entryUIController = GetComponent<frontend::EntryUIController>();
    // The stored click handlers hold a handle, not this, so a click after the panel is destroyed
    // resolves to null and does nothing.
    engine::Handle<PanelFreeDiamond> self(this);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](engine::GameObject*) {
            if (PanelFreeDiamond* p = self.Get())
                if (engine::GameObject* root = p->goDialogPanel.Get()) root->SetActive(false);
        });
    if (engine::GameObject* b = goRedeemBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](engine::GameObject*) {
            if (PanelFreeDiamond* p = self.Get()) p->Redeem();
        });
}

void PanelFreeDiamond::EnterShow() {
    if (engine::GameObject* root = goDialogPanel.Get()) root->SetActive(true);
}

bool PanelFreeDiamond::Redeem() {
    const platform::AnalyseUtil* analyse = platform::AnalyseUtil::Instance();
    const std::string account = analyse != nullptr ? analyse->Args() : std::string();
    const engine::ui::InputField* input = inputLabel.Get();
    const std::string code = input != nullptr ? input->text : std::string();
    // Leaves before ShowTip, so with no account or no code the input and the tip stay as they
    // were.
    if (account.empty() || code.empty()) return false;
    return RedeemInternal(account, code);
}

bool PanelFreeDiamond::RedeemInternal(const std::string& accountId, const std::string& code) {
    std::shared_ptr<platform::CloudRedeemData> record;
    std::vector<data::RedeemData> items;
    std::string result;
    const bool ok = platform::CloudParamUtil::GetInstance().RedeemGift(accountId, code, record, items, result);
    // Runs before the test of ok, so a refused code also gets its result text and the input is
    // emptied either way.
    ShowTip(result);
    if (!ok) return false;
    // A record with a non-zero RewardType ends in the message alone and the items are not listed;
    // a null record goes on to the item dialog.
    if (record != nullptr && record->RewardType != 0) {
        if (frontend::EntryUIController* entry = entryUIController.Get())
            entry->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_RESET_TIME"));
        return true;
    }
    if (RewardDialog* dialog = rewardDialog.Get()) {
        std::vector<data::RewardData> shown;
        for (const data::RedeemData& item : items) shown.emplace_back().SetReward(item.RewardType, item.Amount);
        dialog->SetRewardInfo(std::move(shown));
        dialog->ShowRewardInfo();
    }
    return true;
}

void PanelFreeDiamond::ShowTip(const std::string& text) {
    if (engine::ui::InputField* input = inputLabel.Get()) input->SetText("");
    if (engine::ui::Label* tip = tipLabel.Get()) {
        tip->text = text;
        tip->GetGameObject()->SetActive(true);
    }
}

}  // namespace rewards
