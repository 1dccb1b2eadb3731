#pragma once

#include <functional>
#include <string>

namespace data {

/// A daily-gift day: week and day, compared by value.
struct DailyKey {
    int Week = 0;
    int Day = 0;
    bool operator==(const DailyKey&) const = default;
    /// "Week=<week> Day=<day>", as the lookups log a miss.
    std::string ToString() const { return "Week=" + std::to_string(Week) + " Day=" + std::to_string(Day); }
};

/// Hashes a key by week and day.
struct DailyKeyComparer {
    std::size_t operator()(const DailyKey& k) const { return std::hash<int>()(k.Week) * 31u + std::hash<int>()(k.Day); }
    bool operator()(const DailyKey& a, const DailyKey& b) const { return a == b; }
};

}  // namespace data
