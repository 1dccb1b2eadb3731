#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "src/data/DailyKey.h"

namespace data {
class DailyData;
}

namespace archive {

/// Whether the gift of one day of the daily cycle was claimed, and on which date.
class DailyDataArchive {
public:
    /// Week and day of the gift; the map key (owned by the record).
    data::DailyKey dataKey;
    /// The gift was claimed.
    bool IsDrawDone = false;
    /// Date of the claim ("yyyy-MM-dd"); empty when not claimed.
    std::string DrawTime;

    /// A fresh record for a daily gift row.
    void InitData(const data::DailyData& d);
    /// Reads "Week", "Day", "IsDrawDone" and "DrawTime".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "Week=.. Day=.. IsDrawDone=.. DrawTime=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
