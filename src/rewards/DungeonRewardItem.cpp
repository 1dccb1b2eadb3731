#include "src/rewards/DungeonRewardItem.h"

#include <string>

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/data/DungeonRewardData.h"

namespace rewards {

LS_REGISTER_COMPONENT(DungeonRewardItem, "rewards.DungeonRewardItem") {
    t.Field("nameLabel", &DungeonRewardItem::nameLabel);
    t.Field("item1Label", &DungeonRewardItem::item1Label);
    t.Field("item2Label", &DungeonRewardItem::item2Label);
    t.Field("item3Label", &DungeonRewardItem::item3Label);
}

void DungeonRewardItem::SetData(std::shared_ptr<data::DungeonRewardData> data) {
    data_ = std::move(data);
    if (!data_) return;
    if (engine::ui::Label* l = nameLabel.Get()) l->text = data_->mName;
    auto line = [](const std::string& id, int amount) { return id.empty() ? std::string() : id + " x" + std::to_string(amount); };
    if (engine::ui::Label* l = item1Label.Get()) l->text = line(data_->Item1(), data_->Item1Amount());
    if (engine::ui::Label* l = item2Label.Get()) l->text = line(data_->Item2(), data_->Item2Amount());
    if (engine::ui::Label* l = item3Label.Get()) l->text = line(data_->Item3(), data_->Item3Amount());
}

}  // namespace rewards
