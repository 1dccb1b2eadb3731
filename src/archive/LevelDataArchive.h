#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data {
class LevelData;
}

namespace archive {

/// The player's progress on one level: unlocked, passed, best stars and today's sweeps.
class LevelDataArchive {
public:
    /// Level id (key of the level table row).
    std::string ID;
    /// Passed at least once.
    bool Pass = false;
    /// Can be played.
    bool UnLock = false;
    /// Best stars earned (0 to 3); only grows.
    int MaxStar = 0;
    /// Sweeps since the last daily reset.
    int RakeCount = 0;
    /// Day ("yyyy-MM-dd") of the last sweep reset.
    std::string RakeTime;

    /// A fresh record for a level row; `today` is the device date as "yyyy-MM-dd".
    void Init(const data::LevelData& row, const std::string& today);
    /// Daily reset: no sweeps, stamped with the cached network date ("yyyy-MM-dd").
    void ResetRakeCount(const std::string& cachedNetDate);
    /// Records one pass with `stars`: sets Pass and raises MaxStar; true on the first pass, when
    /// the caller feeds the difficulty's task (see PassTaskSubID).
    bool RecordLevelPass(int stars);
    /// Sub-task fed by a first pass of difficulty 1, 2 or 3 ("1000", "1100", "1200"); empty otherwise.
    static std::string PassTaskSubID(int hardLevel);

    /// Reads the six keys.
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "ID=.. Pass=.. UnLock=.. MaxStar=.. RakeCount=.. RakeTime=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
