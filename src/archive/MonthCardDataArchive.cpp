#include "src/archive/MonthCardDataArchive.h"

#include <cstdint>

#include "engine/Log.h"
#include "src/archive/RecordJson.h"

namespace archive {

namespace rj = record_json;

int MonthCardDataArchive::CanDrawCount(int durationDays) const {
    if (durationDays <= 0) {
        engine::Log::Warning("Month card without days: no gift to claim");
        return 0;
    }
    const long long left = static_cast<long long>(durationDays) * RechargeCount - DrawCount;
    if (left <= 0) return 0;
    return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

bool MonthCardDataArchive::IsDrawCountValid(int durationDays) const {
    return TodayDrawCount == 0 && CanDrawCount(durationDays) > 0;
}

std::string MonthCardDataArchive::DayString(int durationDays) const {
    if (durationDays <= 0) {
        engine::Log::Warning("Month card without days: no day text");
        return "(0/0)";
    }
    const long long d = durationDays;
    const long long day = DrawCount % d + 1;  // C++ keeps the remainder's sign with DrawCount
    const long long total = static_cast<long long>(RechargeCount) * (d - DrawCount / d);
    return "(" + std::to_string(day) + "/" + std::to_string(total) + ")";
}

void MonthCardDataArchive::LoadData(const nlohmann::json& node) {
    RechargeCount = rj::Int(node, "RechargeCount");
    DrawCount = rj::Int(node, "DrawCount");
    TodayDrawCount = rj::Int(node, "TodayDrawCount");
}

nlohmann::json MonthCardDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["RechargeCount"] = std::to_string(RechargeCount);
    node["DrawCount"] = std::to_string(DrawCount);
    node["TodayDrawCount"] = std::to_string(TodayDrawCount);
    return node;
}

std::string MonthCardDataArchive::ToString() const {
    return "RechargeCount=" + std::to_string(RechargeCount) + " DrawCount=" + std::to_string(DrawCount) +
           " TodayDrawCount=" + std::to_string(TodayDrawCount);
}

}  // namespace archive
