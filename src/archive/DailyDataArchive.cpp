#include "src/archive/DailyDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/DailyData.h"

namespace archive {

namespace rj = record_json;

void DailyDataArchive::InitData(const data::DailyData& d) {
    dataKey.Week = d.dataKey.Week;
    dataKey.Day = d.dataKey.Day;
    IsDrawDone = false;
    DrawTime.clear();
}

void DailyDataArchive::LoadData(const nlohmann::json& node) {
    dataKey.Week = rj::Int(node, "Week");
    dataKey.Day = rj::Int(node, "Day");
    IsDrawDone = rj::Flag(node, "IsDrawDone");
    DrawTime = rj::Text(node, "DrawTime");
}

nlohmann::json DailyDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["Week"] = std::to_string(dataKey.Week);
    node["Day"] = std::to_string(dataKey.Day);
    node["IsDrawDone"] = rj::FlagText(IsDrawDone);
    node["DrawTime"] = DrawTime;
    return node;
}

std::string DailyDataArchive::ToString() const {
    return "Week=" + std::to_string(dataKey.Week) + " Day=" + std::to_string(dataKey.Day) +
           " IsDrawDone=" + rj::FlagText(IsDrawDone) + " DrawTime=" + DrawTime;
}

}  // namespace archive
