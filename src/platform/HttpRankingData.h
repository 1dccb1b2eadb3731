#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "src/platform/HttpUserData.h"

namespace platform {

/// Which list a ranking reply is: the global top, or the rows around the player.
enum class RankSection { Top = 0, User = 1 };

/// One ranking list (rows of replies 5102, 5104 and 5106, and of the "Rank" cache).
class HttpRankingData {
public:
    static constexpr int DEFAULT_UPDATE_INTERVAL_TOP = 21600;
    static constexpr int MAX_UPDATE_INTERVAL_TOP = 86400;
    static constexpr int MAX_UPDATE_INTERVAL_USER = 86400;

    int rankType = 0;
    RankSection sectionType = RankSection::Top;
    /// The rows in the service's order; in a User list the first is the player's own.
    std::vector<HttpUserData> datas;
    /// How long the list stays fresh, in seconds.
    int intervalSec = DEFAULT_UPDATE_INTERVAL_TOP;
    /// In a User list, the player's place counted from 0.
    int userNum = 0;
    /// When the list was fetched, in seconds since 1970 (the game clock's XXTime).
    long long latestUpdateSec = 0;

    /// Reads the list: integers 0 when not a number, the rows anew, a missing, negative or future
    /// latestUpdateSec as now, and intervalSec held within 0 to 86400.
    void LoadData(const nlohmann::json& node);
    /// rankType, sectionType, intervalSec, userNum, datas, latestUpdateSec; scalars as JSON strings.
    nlohmann::ordered_json ToJson() const;
    /// True once now is at or past latestUpdateSec + intervalSec (the list is due).
    bool TimeValid() const;
    /// latestUpdateSec + intervalSec - now, never below 0.
    long long SecondsToRefresh() const;
    /// "rankType=.. intervalSec=..".
    std::string ToString() const;
};

}  // namespace platform

LS_ENUM(platform::RankSection, Top, User);
