#pragma once
// The sign-in dialog: the day cells of the week shown and the weekly cycle. One gift per
// network day: the next unclaimed day of the cycle, whatever the calendar day; when every day
// is claimed the last week starts over, so the earlier weeks never return.

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/data/DailyKey.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Grid;
}
}  // namespace engine
namespace data {
class DailyData;
}

namespace rewards {

class DailyGiftItem;

/// The sign-in dialog.
class DailyGiftDialog : public engine::Behaviour {
    LS_COMPONENT(DailyGiftDialog, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goSyncTimeBtn;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goItemTemp;
    engine::Handle<engine::ui::Grid> dailyGrid;
    /// Shown only while week 1 is shown.
    std::vector<engine::Handle<engine::GameObject>> specialWeek1;
    /// The day cells, made on the first refresh.
    std::vector<engine::Handle<DailyGiftItem>> giftItems;

    engine::Callback<engine::GameObject*> OnSyncTimeBtnClick;
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    engine::Callback<engine::GameObject*> OnCloseBtnClick;

    /// The row whose record was claimed today, or null.
    static std::shared_ptr<data::DailyData> TodayDrawData();
    /// The row to show or claim today; may restart the last week. Null when it has no row.
    static std::shared_ptr<data::DailyData> TodayRewardData();
    /// The first unclaimed record that has a row; the largest week and day of the records walked.
    static std::optional<data::DailyKey> FindUndrawnDay(int& maxWeek, int& maxDay);
    /// Records today's claim of the row and raises the daily change.
    static void TodayDrawDone(const data::DailyData& row);
    /// Cells by day, ascending.
    static bool DayCustomSort(engine::Transform* a, engine::Transform* b);

    /// Rebuilds the dialog.
    void Refresh();

protected:
    void Start() override;
};

}  // namespace rewards
