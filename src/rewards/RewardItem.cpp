#include "src/rewards/RewardItem.h"

#include <string>

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/data/RewardData.h"

namespace rewards {

LS_REGISTER_COMPONENT(RewardItem, "rewards.RewardItem") {
    t.Field("icon", &RewardItem::icon);
    t.Field("amountLabel", &RewardItem::amountLabel);
}

void RewardItem::SetItemData(std::shared_ptr<data::RewardData> data) {
    itemData_ = std::move(data);
    if (!itemData_) return;
    if (engine::ui::Sprite* s = icon.Get()) s->SetSpriteName(itemData_->goodsID);
    if (engine::ui::Label* l = amountLabel.Get()) l->text = "x" + std::to_string(itemData_->amount);
}

}  // namespace rewards
