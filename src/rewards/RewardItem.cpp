/*
 * Fills a reward cell: SetItemData keeps the record, has GameHelper look up how its goodsID is
 * displayed, and writes the results to the widgets that are set.
 */
#include "src/rewards/RewardItem.h"

#include <string>

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/data/RewardData.h"

namespace rewards {

LS_REGISTER_COMPONENT(RewardItem, "rewards.RewardItem") {
    t.Field("rewardSprite", &RewardItem::rewardSprite);
    t.Field("rewardQualitySprite", &RewardItem::rewardQualitySprite);
    t.Field("rewardNameLabel", &RewardItem::rewardNameLabel);
    t.Field("rewardAmountLabel", &RewardItem::rewardAmountLabel);
}

void RewardItem::SetItemData(std::shared_ptr<data::RewardData> data) {
    // The record is shared but read only now, so a later change of its amount shows after another
    // SetItemData.
    itemData_ = std::move(data);
    // Null clears the held record and leaves the widgets as they were.
    if (!itemData_) return;
    std::string sprite;
    std::string name;
    engine::Color colour;
    // This lookup must come first, as its kind and name also feed the amount text.
    const auto kind = core::GameHelper::Instance().GetItemDisplayInfo(itemData_->goodsID, sprite, name, colour);
    if (engine::ui::Sprite* s = rewardSprite.Get()) s->SetSpriteName(sprite);
    if (engine::ui::Sprite* s = rewardQualitySprite.Get()) s->SetTint(colour);
    if (engine::ui::Label* l = rewardNameLabel.Get()) l->text = name;
    if (engine::ui::Label* l = rewardAmountLabel.Get())
        l->text = core::GameHelper::FormatRewardAmount(kind, name, itemData_->amount);
}

}  // namespace rewards
