#pragma once
// One reward cell: the goods' picture, quality colour, name and amount text. Setting the
// reward fills the cell at once; every widget is optional.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class RewardData;
}  // namespace data

namespace rewards {

/// A reward cell.
class RewardItem : public engine::Behaviour {
    LS_COMPONENT(RewardItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> rewardSprite;
    /// Takes the quality colour.
    engine::Handle<engine::ui::Sprite> rewardQualitySprite;
    engine::Handle<engine::ui::Label> rewardNameLabel;
    engine::Handle<engine::ui::Label> rewardAmountLabel;

    const std::shared_ptr<data::RewardData>& ItemData() const { return itemData_; }
    /// Sets the reward and fills the cell.
    void SetItemData(std::shared_ptr<data::RewardData> data);

private:
    std::shared_ptr<data::RewardData> itemData_;
};

}  // namespace rewards
