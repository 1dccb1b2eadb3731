#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace archive {

/// The player's lottery counters (the pity rule compares draws with S-rank results).
class LotteryDataArchive {
public:
    /// Single draws made.
    int SingleCount = 0;
    /// S-rank weapons from single draws.
    int SingleCountPotS = 0;
    /// Unix seconds of the last free single draw.
    long long SingleTime = 0;
    /// Ten-draws made.
    int AdvCount = 0;
    /// S-rank weapons from ten-draws.
    int AdvCountPotS = 0;

    /// Reads the five counters.
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// The counters as name=value pairs, for logs.
    std::string ToString() const;
};

}  // namespace archive
