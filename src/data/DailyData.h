#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/DailyKey.h"

namespace data {

/// One daily login gift of "Datas/bin_dailys": the gift of one day of a week's cycle.
class DailyData {
public:
    /// Which weekly cycle ("Week") and which day of it ("Day").
    DailyKey dataKey;
    /// Item id of the gift.
    std::string RewardType = "63002";
    /// Its amount.
    int Amount = 0;
    /// VIP level from which the bonus applies; 0 or less shows no VIP mark.
    int Vip = 0;
    /// Bonus: a player at or above Vip receives Amount × (Double + 1).
    int Double = 0;

    /// Reads one row.
    void SetData(const nlohmann::json& row);
    /// The amount a player of `vipLevel` receives.
    int GrantAmount(int vipLevel) const;
    /// The bonus multiplier, Double + 1.
    int Multiplier() const { return Double + 1; }
    /// True when the gift shows its VIP tip (Vip above 0).
    bool ShowsVipTip() const { return Vip > 0; }
    /// The localized "TIP_DAILY_ITEM" filled with Vip and the multiplier.
    std::string VipTip() const;
    /// The key's text form, then " RewardType=", " Amount=", " Vip=" and " Double=" with their values.
    std::string ToString() const;
};

}  // namespace data
