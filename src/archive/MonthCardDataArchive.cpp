/*
 * Counts bought month cards against claimed gifts to tell what can still be claimed. The days per
 * card come in with each call and are not stored, and a value of 0 or less is logged and answered
 * with nothing to claim. Loading, saving and logging all run over the one field table.
 */
#include "src/archive/MonthCardDataArchive.h"

#include <cstdint>

#include "engine/Log.h"
#include "src/archive/RecordFields.h"

namespace archive {

namespace {

using R = MonthCardDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"RechargeCount", &R::RechargeCount},
    {"DrawCount", &R::DrawCount},
    {"TodayDrawCount", &R::TodayDrawCount},
};

}  // namespace

int MonthCardDataArchive::CanDrawCount(int durationDays) const {
    if (durationDays <= 0) {
        engine::Log::Warning("Month card without days: no gift to claim");
        return 0;
    }
    // Widened before multiplying so that large counts cannot overflow int: 30 days * 2 cards - 45
    // claimed leaves 15.
    const long long left = static_cast<long long>(durationDays) * RechargeCount - DrawCount;
    if (left <= 0) return 0;
    return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

bool MonthCardDataArchive::IsDrawCountValid(int durationDays) const {
    // Today's count is tested first, so after a claim the day count is not looked at and logs
    // nothing.
    return TodayDrawCount == 0 && CanDrawCount(durationDays) > 0;
}

std::string MonthCardDataArchive::DayString(int durationDays) const {
    if (durationDays <= 0) {
        engine::Log::Warning("Month card without days: no day text");
        return "(0/0)";
    }
    const long long d = durationDays;
    // The day starts again at 1 with each full card: with 30 days, 29 claims give day 30 and 30
    // claims give day 1.
    const long long day = DrawCount % d + 1;  // C++ keeps the remainder's sign with DrawCount
    const long long total = static_cast<long long>(RechargeCount) * (d - DrawCount / d);
    return "(" + std::to_string(day) + "/" + std::to_string(total) + ")";
}

void MonthCardDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json MonthCardDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string MonthCardDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
