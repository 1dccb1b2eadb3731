#include "src/rewards/PanelRedeem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/core/Utility1.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelRedeem, "rewards.PanelRedeem") { t.Field("goDialogPanel", &PanelRedeem::goDialogPanel); }

engine::GameObject* PanelRedeem::PageRoot() const { return goDialogPanel.Get(); }

void PanelRedeem::OnHttpDone(bool, const std::string&, const std::vector<data::RewardData>&) {}

void PanelRedeem::OnHttpError(platform::NetworkErrorType) {}

void PanelRedeem::FillReward(std::vector<data::RewardData>& rewards, const std::string& propId, int amount) const {
    if (core::Utility1::StringIsValid(propId) || amount <= 0) return;
    data::RewardData reward;
    reward.SetReward(propId, amount);
    rewards.push_back(std::move(reward));
}

}  // namespace rewards
