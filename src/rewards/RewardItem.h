#pragma once
// One reward shown on a result page: the goods' icon and amount. The least the battle's result
// panels need; the pages of the menus complete it.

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

/// A reward on a result page.
class RewardItem : public engine::Behaviour {
    LS_COMPONENT(RewardItem, engine::Behaviour)
public:
    /// Icon of the goods; optional.
    engine::Handle<engine::ui::Sprite> icon;
    /// "x" + amount; optional.
    engine::Handle<engine::ui::Label> amountLabel;

    const std::shared_ptr<data::RewardData>& ItemData() const { return itemData_; }
    /// Sets the reward and draws it.
    void SetItemData(std::shared_ptr<data::RewardData> data);

private:
    std::shared_ptr<data::RewardData> itemData_;
};

}  // namespace rewards
