/*
 * Shows one dungeon round by copying a row's title and three goods into labels and icons. SetData
 * keeps the row, opens its boxes if asked, then hands each good to SetRewardSlot, which hides or
 * fills one slot. The box switch must therefore be set before SetData.
 */
#include "src/rewards/DungeonRewardItem.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/DungeonRewardData.h"

namespace rewards {

LS_REGISTER_COMPONENT(DungeonRewardItem, "rewards.DungeonRewardItem") {
    t.Field("nameLabel", &DungeonRewardItem::nameLabel);
    t.Field("reward1", &DungeonRewardItem::reward1);
    t.Field("reward2", &DungeonRewardItem::reward2);
    t.Field("reward3", &DungeonRewardItem::reward3);
    t.Field("reward1Label", &DungeonRewardItem::reward1Label);
    t.Field("reward2Label", &DungeonRewardItem::reward2Label);
    t.Field("reward3Label", &DungeonRewardItem::reward3Label);
}

void DungeonRewardItem::SetData(std::shared_ptr<data::DungeonRewardData> data) {
    data_ = std::move(data);
    // A null row clears data_ but leaves the texts and icons drawn earlier as they are.
    if (!data_) return;
    if (engine::ui::Label* l = nameLabel.Get()) l->text = core::LocalizationUtility::GetValue4(data_->mName);
    // Must come before the slots are filled, since it changes the items and amounts read below.
    if (ResolveRandomBoxItem) data_->ResolveRandomBoxItem();
    SetRewardSlot(reward1.Get(), data_->Item1(), reward1Label.Get(), data_->Item1Amount());
    SetRewardSlot(reward2.Get(), data_->Item2(), reward2Label.Get(), data_->Item2Amount());
    SetRewardSlot(reward3.Get(), data_->Item3(), reward3Label.Get(), data_->Item3Amount());
}

void DungeonRewardItem::SetRewardSlot(engine::ui::Sprite* sprite, const std::string& itemId, engine::ui::Label* label,
                                      int amount) {
    // Each slot decides for itself: amounts 5, 0 and 2 show slots one and three and hide the
    // second.
    const bool shown = amount != 0;
    if (sprite != nullptr) sprite->GetGameObject()->SetActive(shown);
    if (label != nullptr) label->GetGameObject()->SetActive(shown);
    if (!shown) return;
    std::string spriteName;
    std::string text;
    engine::Color color;
    core::GameHelper::Instance().GetItemDisplayInfo(itemId, amount, spriteName, text, color);
    if (sprite != nullptr) sprite->spriteName = spriteName;
    if (label != nullptr) label->text = text;
}

}  // namespace rewards
