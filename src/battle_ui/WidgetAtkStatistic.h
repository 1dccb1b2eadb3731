#pragma once
// One row of the win panel's damage table: the shooter's icon and the damage dealt. A row
// without data, or whose icon is blank, is hidden.

#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/battle/AtkStatisticData.h"
#include "src/frontend/WidgetBase.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace battle_ui {

/// A damage table row.
class WidgetAtkStatistic : public frontend::WidgetBase {
    LS_COMPONENT(WidgetAtkStatistic, frontend::WidgetBase)
public:
    engine::Handle<engine::ui::Sprite> headIcon;
    engine::Handle<engine::ui::Label> atkCount;

    const std::optional<battle::AtkStatisticData>& ItemData() const { return itemData_; }
    void SetItemData(std::optional<battle::AtkStatisticData> data) { itemData_ = std::move(data); }
    /// Draws the row, or hides it.
    void Refresh();

private:
    std::optional<battle::AtkStatisticData> itemData_;
};

}  // namespace battle_ui
