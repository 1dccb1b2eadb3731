#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace archive {

/// The player's month card counters; `durationDays` is the month card row's gifts per card.
class MonthCardDataArchive {
public:
    /// Month cards bought.
    int RechargeCount = 0;
    /// Daily gifts claimed over all cards.
    int DrawCount = 0;
    /// Gifts claimed today.
    int TodayDrawCount = 0;

    /// Daily gifts still to claim: durationDays × RechargeCount − DrawCount, never below 0.
    int CanDrawCount(int durationDays) const;
    /// Today's gift can be claimed: none claimed today and gifts are left.
    bool IsDrawCountValid(int durationDays) const;
    /// "(day/total)" shown on the month card task.
    std::string DayString(int durationDays) const;
    /// Date change: no gift claimed today.
    void ResetDrawCount() { TodayDrawCount = 0; }

    /// Reads the three counters.
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "RechargeCount=.. DrawCount=.. TodayDrawCount=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
