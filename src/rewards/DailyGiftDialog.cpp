/*
 * Works out which daily gift is due and shows the gifts of its week. Refresh first looks for a
 * gift claimed today; if there is none, it takes the first one not yet claimed, and when all are
 * claimed it restarts the highest week in the archive. The claim button is shown only while
 * today's gift is open. The buttons forward to callbacks held by the dialog, and TodayDrawDone
 * records a claim and announces the change.
 */
#include "src/rewards/DailyGiftDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DailyData.h"
#include "src/rewards/DailyGiftItem.h"

namespace rewards {

LS_REGISTER_COMPONENT(DailyGiftDialog, "rewards.DailyGiftDialog") {
    t.Field("goSyncTimeBtn", &DailyGiftDialog::goSyncTimeBtn);
    t.Field("goOkBtn", &DailyGiftDialog::goOkBtn);
    t.Field("goCloseBtn", &DailyGiftDialog::goCloseBtn);
    t.Field("goItemTemp", &DailyGiftDialog::goItemTemp);
    t.Field("dailyGrid", &DailyGiftDialog::dailyGrid);
    t.Field("specialWeek1", &DailyGiftDialog::specialWeek1);
}

namespace {

// Claims are stored and compared as this text, so writing and checking must both use this function
// to agree on the format and the clock.
std::string Today() { return core::GameHelper::Instance().RoleCachedNetTime().ToDateText(); }

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

}  // namespace

void DailyGiftDialog::Start() {
    engine::Handle<DailyGiftDialog> self(this);
    // The callback is read from the dialog at click time through a member pointer, so one assigned
    // after Start still works. The handle turns a click after the dialog's destruction into
    // nothing.
    auto bind = [&self](engine::GameObject* button, engine::Callback<engine::GameObject*> DailyGiftDialog::*callback) {
        if (button == nullptr) return;
        engine::ui::PointerListener::Get(button)->onClick.Add([self, callback](engine::GameObject*) {
            if (DailyGiftDialog* d = self.Get()) (d->*callback)(d->GetGameObject());
        });
    };
    bind(goSyncTimeBtn.Get(), &DailyGiftDialog::OnSyncTimeBtnClick);
    bind(goOkBtn.Get(), &DailyGiftDialog::OnOkBtnClick);
    bind(goCloseBtn.Get(), &DailyGiftDialog::OnCloseBtnClick);
}

// Finds the gift claimed today by its stored date, not by the claim flag, because the flag stays
// set from earlier days. Null means no claim was found for today.
std::shared_ptr<data::DailyData> DailyGiftDialog::TodayDrawData() {
    archive::PlayerArchive* player = Archive();
    if (player == nullptr) return nullptr;
    const std::string today = Today();
    for (const auto& [key, record] : player->DailyDatas())
        if (record && record->DrawTime == today) return core::GameHelper::Instance().GetDailyData(key);
    return nullptr;
}

// Returns the first unclaimed record in archive order. The two maxima cover all records only when
// nothing is returned; on an early return they hold just what was passed so far. Both start at 1,
// so an empty archive gives week 1, day 1.
std::optional<data::DailyKey> DailyGiftDialog::FindUndrawnDay(int& maxWeek, int& maxDay) {
    maxWeek = 1;
    maxDay = 1;
    archive::PlayerArchive* player = Archive();
    if (player == nullptr) return std::nullopt;
    const auto& rows = core::GameHelper::Instance().DailyDataDic;
    for (const auto& [key, record] : player->DailyDatas()) {
        if (key.Week > maxWeek) maxWeek = key.Week;
        if (key.Day > maxDay) maxDay = key.Day;
        // a record whose row left the table would stall the cycle for good
        if (record && !record->IsDrawDone && rows.ContainsKey(key)) return key;
    }
    return std::nullopt;
}

// Not a pure lookup: when every gift is claimed it clears the claim flags of the highest week and
// starts that week again. With weeks 1 and 2 both done, week 2 is reset and its day 1 is returned,
// while week 1 stays done. The check for today's claim has to come first, or a claim that
// completes the week would open a new gift on the same day.
std::shared_ptr<data::DailyData> DailyGiftDialog::TodayRewardData() {
    if (auto row = TodayDrawData()) return row;
    int week = 1;
    int day = 1;
    if (auto key = FindUndrawnDay(week, day)) return core::GameHelper::Instance().GetDailyData(*key);
    if (archive::PlayerArchive* player = Archive()) {
        for (auto& [key, record] : player->DailyDatas()) {
            if (!record || key.Week != week) continue;
            // Only the claim flag restarts: the claim dates, all of earlier days, stay.
            record->IsDrawDone = false;
        }
    }
    data::DailyKey first;
    first.Week = week;
    first.Day = 1;
    return core::GameHelper::Instance().GetDailyData(first);
}

// Records the flag, which moves the cycle on, and the date, which blocks a second claim today. The
// change is announced even when no record was found. No reward is granted here.
void DailyGiftDialog::TodayDrawDone(const data::DailyData& row) {
    archive::PlayerArchive* player = Archive();
    auto record = player != nullptr ? player->GetDailyDataArchive(row.dataKey) : nullptr;
    if (record) {
        record->IsDrawDone = true;
        record->DrawTime = Today();
    }
    core::GameHelper::Instance().RaiseDailyGiftChanged();
}

// Lower day first; equal days, or an entry without a DailyGiftItem, report no precedence.
bool DailyGiftDialog::DayCustomSort(engine::Transform* a, engine::Transform* b) {
    const DailyGiftItem* x = a != nullptr ? a->GetGameObject()->GetComponent<DailyGiftItem>() : nullptr;
    const DailyGiftItem* y = b != nullptr ? b->GetGameObject()->GetComponent<DailyGiftItem>() : nullptr;
    if (x == nullptr || y == nullptr) return false;
    return x->Day() < y->Day();
}

void DailyGiftDialog::Refresh() {
    auto row = TodayDrawData();
    // Must be taken before row is replaced by the due gift, since afterwards the two cases look
    // the same.
    const bool claimable = row == nullptr;
    if (claimable) row = TodayRewardData();
    engine::GameObject* ok = goOkBtn.Get();
    if (row == nullptr) {  // the lookup has said why
        if (ok != nullptr) ok->SetActive(false);
        return;
    }
    if (ok != nullptr) ok->SetActive(claimable);
    const int week = row->dataKey.Week;
    engine::GameObject* temp = goItemTemp.Get();
    engine::ui::Grid* grid = dailyGrid.Get();
    // The items are made once, from a hidden template, and reused by later refreshes. A copy of an
    // inactive object has to be switched on itself.
    if (giftItems.empty() && temp != nullptr && grid != nullptr) {
        temp->SetActive(false);
        for (const auto& [key, data] : core::GameHelper::Instance().GetDailyDataByWeek(week)) {
            engine::GameObject* made = engine::Instantiate(*temp, grid->GetGameObject());
            if (made == nullptr) continue;
            made->SetActive(true);
            made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
            DailyGiftItem* item = made->GetComponent<DailyGiftItem>();
            if (item == nullptr) continue;
            item->SetDay(key.Day);
            item->dailyData = data;
            giftItems.emplace_back(item);
        }
    }
    archive::PlayerArchive* player = Archive();
    for (const auto& handle : giftItems) {
        DailyGiftItem* item = handle.Get();
        if (item == nullptr) continue;
        // The row is looked up again for the current week, because reused items may still hold the
        // data of an earlier week. The record is passed as null when there is no row or no player
        // archive.
        data::DailyKey key;
        key.Week = week;
        key.Day = item->Day();
        item->dailyData = core::GameHelper::Instance().GetDailyData(key);
        const auto record = item->dailyData && player != nullptr ? player->GetDailyDataArchive(key) : nullptr;
        item->Refresh(record.get(), row->dataKey.Day);
    }
    // The sort function has to be set before Reposition, which lays the items out.
    if (grid != nullptr) {
        grid->sorting = engine::ui::Grid::Sorting::Custom;
        grid->onCustomSort = &DailyGiftDialog::DayCustomSort;
        grid->Reposition();
    }
    engine::Log::Info("当前为第" + std::to_string(week) + "周");
    // These objects belong to week 1 alone: week 1 shows them, week 2 and later hide them.
    for (const auto& handle : specialWeek1)
        if (engine::GameObject* go = handle.Get()) go->SetActive(week < 2);
}

}  // namespace rewards
