/*
 * Tracks progress on one task over a period of days and saves it through one field table.
 * UpdateProgress first lets MoreDays decide whether the period has run out, then changes the
 * amount and works out completion anew. Progress within a period leaves Time alone, so the days
 * count from the start of the period and not from the last progress.
 */
#include "src/archive/TaskDataArchive.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "engine/Log.h"
#include "src/archive/RecordFields.h"
#include "src/data/TaskData.h"

namespace archive {

namespace {

// Day number of a "yyyy-MM-dd" text; nothing for any other text or an impossible date.
std::optional<long long> DayNumber(const std::string& text) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char tail = 0;
    // Three matches mean that the whole date was read and nothing followed, since the fourth
    // conversion would catch a tail. The length test also refuses short forms, such as a one-digit
    // month, which sscanf alone would accept.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Refuses days the calendar lacks, such as 30 February, before they are turned into a day
    // number.
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

using R = TaskDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"SubID", &R::SubID},
    {"Amount", &R::Amount},
    {"IsDraw", &R::IsDraw},
    {"IsCompeleted", &R::IsCompeleted},
    {"Time", &R::Time},
};

}  // namespace

void TaskDataArchive::SetData(const data::TaskData& row, const std::string& today) {
    ID = row.ID;
    SubID = row.SubID;
    Init(today);
}

void TaskDataArchive::Init(const std::string& date) {
    Amount = 0;
    IsDraw = false;
    IsCompeleted = false;
    Time = date;
}

bool TaskDataArchive::MoreDays(const std::string& date, int days) const {
    const auto from = DayNumber(Time);
    const auto to = DayNumber(date);
    if (!from || !to) {
        engine::Log::Warning("Task " + ID + " has an unreadable date, its progress starts again: " + Time + " / " + date);
        return true;
    }
    // From 30 April to 2 May is 2 days, so the period is over for days 2 but not for days 3. A
    // date before Time gives a negative difference, which does not end a period of positive
    // length.
    return *to - *from >= days;
}

void TaskDataArchive::UpdateProgress(const data::TaskData& row, int value, bool accumulate, const std::string& today) {
    if (MoreDays(today, row.ExpireDay)) Init(today);
    if (accumulate) {
        // The sum is taken in 64 bits and then clamped, so 2147483647 plus 5 stays at 2147483647
        // and does not overflow.
        const long long sum = static_cast<long long>(Amount) + value;
        Amount = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
    } else if (value > Amount) {
        Amount = value;
    }
    // Worked out on each call, so adding a negative value can take completion back, while IsDraw
    // stays set until a new period.
    IsCompeleted = Amount >= row.Ar;
}

void TaskDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json TaskDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string TaskDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
