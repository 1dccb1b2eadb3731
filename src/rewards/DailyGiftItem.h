#pragma once
// One day cell of the sign-in dialog: the gift, its amount, the claimed mask and the VIP badge.
// The cell keeps its own day, so a week without that day hides it and a later one shows it again.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine
namespace archive {
class DailyDataArchive;
}
namespace data {
class DailyData;
}

namespace rewards {

/// A day cell of the sign-in dialog.
class DailyGiftItem : public engine::Behaviour {
    LS_COMPONENT(DailyGiftItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> reward;
    engine::Handle<engine::ui::Label> amount;
    engine::Handle<engine::GameObject> goDrawMask;
    engine::Handle<engine::GameObject> goVip;
    engine::Handle<engine::ui::Label> vipTip;
    /// Shown on the day that can be claimed now, and on the days still to come.
    engine::Handle<engine::GameObject> goToday;
    engine::Handle<engine::GameObject> goLocked;
    /// "Day N".
    engine::Handle<engine::ui::Label> dayLabel;
    /// The row shown; none hides the cell.
    std::shared_ptr<data::DailyData> dailyData;

    /// The day this cell stands for.
    int Day() const { return day_; }
    void SetDay(int day) { day_ = day; }
    /// Draws the row with its record (null: not claimed); `today` is the day of the week the
    /// calendar stands on.
    void Refresh(const archive::DailyDataArchive* record, int today);

private:
    int day_ = 0;
};

}  // namespace rewards
