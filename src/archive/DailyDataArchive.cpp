/*
 * Carries a daily gift record between its table row, its stored object and its log text. Week and
 * Day live inside dataKey, so the field table reaches them through small accessors instead of
 * member pointers.
 */
#include "src/archive/DailyDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/DailyData.h"

namespace archive {

namespace {

using R = DailyDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"Week", [](R& r) -> int& { return r.dataKey.Week; }},
    {"Day", [](R& r) -> int& { return r.dataKey.Day; }},
    {"IsDrawDone", &R::IsDrawDone},
    {"DrawTime", &R::DrawTime},
};

}  // namespace

void DailyDataArchive::InitData(const data::DailyData& d) {
    dataKey.Week = d.dataKey.Week;
    dataKey.Day = d.dataKey.Day;
    // The claim mark and its date are cleared together, so no date is left behind without a claim.
    IsDrawDone = false;
    DrawTime.clear();
}

void DailyDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json DailyDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string DailyDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
