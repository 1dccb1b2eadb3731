#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace data {
class VipData;
}

namespace archive {

/// The player's VIP rank, purchase total and daily VIP counters.
class VipDataArchive {
public:
    /// VIP rank.
    int Level = 0;
    /// Purchases so far, in hundredths of the currency unit.
    int Recharge = 0;
    /// Energy bought today.
    int TodayBuyEnergy = 0;
    /// Sweep cards taken today.
    int TodayRakeCard = 0;
    /// Revives of the first kind used today.
    int TodayRevive1 = 0;
    /// Revives of the second kind used today.
    int TodayRevive2 = 0;
    /// VIP ranks whose gift was drawn.
    std::vector<int> DrawLevel;

    /// Raises Level to the highest consecutive rank Recharge covers; true when it rose.
    bool CanUpgrade();
    /// As CanUpgrade, against the given VIP rows instead of the loaded table.
    bool CanUpgrade(const std::vector<std::shared_ptr<data::VipData>>& rows);
    /// Recharge covers the price of rank `vipLevel`; false when the loaded table has no such rank.
    bool IsPriceEnoughForVip(int vipLevel) const;
    /// As IsPriceEnoughForVip, against the given VIP rows.
    bool IsPriceEnoughForVip(int vipLevel, const std::vector<std::shared_ptr<data::VipData>>& rows) const;
    /// Date change: clears the daily counters.
    void Reset();
    /// The gift of rank `vipLevel` was drawn.
    bool hasLevel(int vipLevel) const;
    /// Records the gift of rank `vipLevel` as drawn, once.
    void AddDrawLevels(int vipLevel);

    /// Reads the seven keys ("DrawLevel" as ranks joined by ","; a blank text or piece is none).
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// The fields as name=value pairs, for logs.
    std::string ToString() const;
};

}  // namespace archive
