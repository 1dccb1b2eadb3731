#pragma once
// The one place where the privileges of the player's VIP rank are applied: bonuses on reward
// amounts, the daily allowances with today's counters, and the sweep flags. It keeps no state:
// every call reads the row of the current rank and the player's VIP record, so a rank-up
// counts at once. Without a row or a record every allowance is spent and every bonus is 0; a
// rank without row is warned about once.

#include <memory>
#include <set>

namespace data {
class VipData;
}

namespace rewards {

/// The privileges a caller names.
enum class BuyType1003 {
    DailyBuyEnergy = 0,
    DailyRakeCard = 1,
    RakeOneKey1 = 2,
    RakeOneKey2 = 3,
    RakeInstant = 4,
    FreeRevive1 = 5,
    FreeRevive2 = 6,
    FreeRevive3 = 7,
    ExpPlus1 = 8,
    CoinPlus1 = 9,
    ExpPlus2 = 10,
    UnchartedCount = 11,
    UnchartedPlus1 = 12,
    UnchartedPlus2 = 13,
};

/// The VIP rank rules.
class VipBonusUtil {
public:
    /// The one instance.
    static VipBonusUtil& Instance();

    /// The privilege can be used now.
    bool CheckCanAddByType(BuyType1003 type) const;
    /// Uses of a daily allowance left today (not clamped at 0); 0 for the other kinds.
    int GetCanBuyCount(BuyType1003 type) const;
    /// Counts uses of a daily allowance; the other kinds ignore it.
    void AddBuyCount(BuyType1003 type, int count) const;
    void AddBuyCountOnce(BuyType1003 type) const { AddBuyCount(type, 1); }
    /// The amount with the bonus of the kind applied.
    int AddCountByBuyType(BuyType1003 type, int count) const;

    int AddCountExpPlus1(int count) const { return AddCountByBuyType(BuyType1003::ExpPlus1, count); }
    int AddCountCoinPlus1(int count) const { return AddCountByBuyType(BuyType1003::CoinPlus1, count); }
    int AddCountExpPlus2(int count) const { return AddCountByBuyType(BuyType1003::ExpPlus2, count); }
    int AddCountUnchartedCount(int count) const { return AddCountByBuyType(BuyType1003::UnchartedCount, count); }
    int AddCountUnchartedPlus1(int count) const { return AddCountByBuyType(BuyType1003::UnchartedPlus1, count); }
    int AddCountUnchartedPlus2(int count) const { return AddCountByBuyType(BuyType1003::UnchartedPlus2, count); }

private:
    VipBonusUtil() = default;
    // The row of the player's rank, or null (warned once per rank).
    std::shared_ptr<data::VipData> Row() const;

    mutable std::set<int> warnedRanks_;
};

}  // namespace rewards
