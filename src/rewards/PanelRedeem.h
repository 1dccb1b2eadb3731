#pragma once
// The redeem panel: a code typed in its dialog is checked by the game service, and the goods
// of the reply are applied: items, pay items and recharge credit.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/RewardData.h"
#include "src/platform/NetActionUtil.h"

namespace engine {
class GameObject;
}

namespace frontend {
class EntryUIController;
}

namespace rewards {

class RedeemDialog;
class RewardDialog;

/// The redeem panel.
class PanelRedeem : public engine::Behaviour {
    LS_COMPONENT(PanelRedeem, engine::Behaviour)
public:
    /// The item id that means recharge credit.
    static constexpr const char* REDEEM_RECHARG = "2099";

    /// The object carrying the code-entry dialog.
    engine::Handle<engine::GameObject> goDialogPanel;
    engine::Handle<RewardDialog> rewardDialog;

    /// Shows the dialog with its message line hidden.
    void ShowDialog();
    /// The front end's entry: the dialog.
    void EnterShow() { ShowDialog(); }
    /// A redeem reply: success, the message to show and the rewards gathered.
    virtual void OnHttpDone(bool success, const std::string& message, const std::vector<data::RewardData>& rewards);
    /// A redeem request failed.
    virtual void OnHttpError(platform::NetworkErrorType error);
    /// Adds a reward for a valid item id with an amount above 0.
    void FillReward(std::vector<data::RewardData>& rewards, const std::string& propId, int amount) const;
    /// Applies a result; also what the host's exchange announces. A result with an amount above
    /// its bound is refused whole (the failure tip, nothing granted); a result that granted
    /// anything is saved at once.
    void ApplyRedeemResult(bool success, std::string text, std::vector<data::RewardData> rewards);
    /// OK of the dialog: sends the typed code.
    void OnOkBtnClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetTip(const std::string& text);
    void HideTip();

    engine::Handle<RedeemDialog> redeemDialog_;
    engine::Handle<frontend::EntryUIController> entryUIController_;
};

}  // namespace rewards
