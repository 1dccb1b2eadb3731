#pragma once
// The common dialog that shows granted goods; closing hides it.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace rewards {

/// Shows a list of granted goods.
class RewardDialog : public engine::Behaviour {
    LS_COMPONENT(RewardDialog, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goCloseBtn;
    /// One line per reward: id and amount.
    engine::Handle<engine::ui::Label> rewardLabel;

    /// The goods shown.
    const std::vector<data::RewardData>& RewardInfo() const { return rewards_; }
    void SetRewardInfo(std::vector<data::RewardData> rewards) { rewards_ = std::move(rewards); }
    /// Fills the text and shows the dialog.
    void ShowRewardInfo();

protected:
    void Start() override;

private:
    std::vector<data::RewardData> rewards_;
};

}  // namespace rewards
