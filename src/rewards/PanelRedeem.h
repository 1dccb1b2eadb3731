#pragma once
// The redeem code dialog. For now showing it only activates its root; the network facade's
// results reach it through the operations below, which the redeem dialog fills in.

#include <string>
#include <vector>

#include "src/data/RewardData.h"
#include "src/frontend/EntryPageStandIn.h"
#include "src/platform/NetActionUtil.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The redeem code dialog.
class PanelRedeem : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelRedeem, frontend::EntryPageStandIn)
public:
    /// The page's root.
    engine::Handle<engine::GameObject> goDialogPanel;

    /// A redeem reply: success, the message to show and the rewards gathered.
    virtual void OnHttpDone(bool success, const std::string& message, const std::vector<data::RewardData>& rewards);
    /// A redeem request failed.
    virtual void OnHttpError(platform::NetworkErrorType error);
    /// Adds a reward for a valid item id with an amount above 0.
    void FillReward(std::vector<data::RewardData>& rewards, const std::string& propId, int amount) const;

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
