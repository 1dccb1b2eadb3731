#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data {
class TaskData;
}

namespace archive {

/// The player's progress on one task; the progress starts again after the task's expiry period.
class TaskDataArchive {
public:
    /// Task id; the map key.
    std::string ID;
    /// Sub-task id the game feeds progress by ("1008" coins spent, ...).
    std::string SubID;
    /// Progress toward the task's target.
    int Amount = 0;
    /// The reward was taken.
    bool IsDraw = false;
    /// The target was reached.
    bool IsCompeleted = false;
    /// Day ("yyyy-MM-dd") the current period started.
    std::string Time;

    /// A fresh record for a task row; `today` is the device date as "yyyy-MM-dd".
    void SetData(const data::TaskData& row, const std::string& today);
    /// Starts a new period on `date`: no progress, not drawn, not completed.
    void Init(const std::string& date);
    /// At least `days` whole days lie between Time and `date` (both "yyyy-MM-dd"); an unreadable
    /// date counts as expired so a damaged record starts again instead of sticking.
    bool MoreDays(const std::string& date, int days) const;
    /// Feeds `value` on `today`: a new period first when the row's ExpireDay has passed, then adds
    /// (`accumulate`) or keeps the larger, then marks completion against the row's target.
    void UpdateProgress(const data::TaskData& row, int value, bool accumulate, const std::string& today);

    /// Reads the six keys.
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// The fields as name=value pairs, for logs.
    std::string ToString() const;
};

}  // namespace archive
