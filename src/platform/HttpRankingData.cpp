/*
 * Turns a ranking list into JSON and back and tells when it is due for a refresh. LoadData brings
 * the fetch time and the interval into range; TimeValid and SecondsToRefresh then do their sums on
 * these two values against the same game clock.
 */
#include "src/platform/HttpRankingData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/GameHelper.h"
#include "src/core/Utility1.h"

namespace platform {

void HttpRankingData::LoadData(const nlohmann::json& node) {
    using core::Utility1;
    rankType = Utility1::GetValue(node, "rankType", 0);
    sectionType = static_cast<RankSection>(Utility1::GetValue(node, "sectionType", 0));
    intervalSec = Utility1::GetValue(node, "intervalSec", 0);
    userNum = Utility1::GetValue(node, "userNum", 0);
    // Emptied first, so a second load replaces the rows, and a node without a "datas" array leaves
    // none.
    datas.clear();
    if (node.is_object()) {
        if (const auto it = node.find("datas"); it != node.end() && it->is_array()) {
            for (const nlohmann::json& row : *it) {
                HttpUserData user;
                user.LoadData(row);
                datas.push_back(std::move(user));
            }
        }
    }
    // Read once, so that the default and the upper limit below are the same moment.
    const long long now = core::GameHelper::XXTime();
    latestUpdateSec = Utility1::GetValue(node, "latestUpdateSec", now);
    // A fetch time before 1970 or after now is not a time the list was fetched at; taken as now,
    // it also keeps the refresh sums far from overflow.
    if (latestUpdateSec < 0 || latestUpdateSec > now) latestUpdateSec = now;
    // 100000 becomes 86400, and -5 becomes 0, which makes the list due at once.
    intervalSec = std::clamp(intervalSec, 0, MAX_UPDATE_INTERVAL_TOP);
}

nlohmann::ordered_json HttpRankingData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["rankType"] = std::to_string(rankType);
    out["sectionType"] = std::to_string(static_cast<int>(sectionType));
    out["intervalSec"] = std::to_string(intervalSec);
    out["userNum"] = std::to_string(userNum);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const HttpUserData& user : datas) rows.push_back(user.ToJson());
    out["datas"] = std::move(rows);
    out["latestUpdateSec"] = std::to_string(latestUpdateSec);
    return out;
}

// A list fetched at 1000 with an interval of 600 is due from 1600 on; at 1450 SecondsToRefresh
// gives 150.
bool HttpRankingData::TimeValid() const { return core::GameHelper::XXTime() >= latestUpdateSec + intervalSec; }

long long HttpRankingData::SecondsToRefresh() const {
    return std::max(0LL, latestUpdateSec + intervalSec - core::GameHelper::XXTime());
}

std::string HttpRankingData::ToString() const {
    return engine::Format("rankType={0} intervalSec={1}", rankType, intervalSec);
}

}  // namespace platform
