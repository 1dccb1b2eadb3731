#include "src/rewards/RewardDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace rewards {

LS_REGISTER_COMPONENT(RewardDialog, "rewards.RewardDialog") {
    t.Field("goCloseBtn", &RewardDialog::goCloseBtn);
    t.Field("rewardLabel", &RewardDialog::rewardLabel);
}

void RewardDialog::Start() {
    engine::Handle<RewardDialog> self(this);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](engine::GameObject*) {
            if (RewardDialog* d = self.Get()) d->GetGameObject()->SetActive(false);
        });
}

void RewardDialog::ShowRewardInfo() {
    if (engine::ui::Label* label = rewardLabel.Get()) {
        std::string text;
        for (const data::RewardData& r : rewards_)
            text += (text.empty() ? "" : "\n") + r.goodsID + " x" + std::to_string(r.amount);
        label->text = text;
    }
    GetGameObject()->SetActive(true);
}

}  // namespace rewards
