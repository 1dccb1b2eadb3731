#pragma once

#include <memory>

#include "src/data/RewardData.h"

namespace data {

/// The drops of one sweep (an automatic clear of a level), sorted into coin, experience and
/// other drops and scaled by the sweep's reward rate.
class RakeRoundData {
public:
    /// The coin reward ("63002"), or null.
    const std::shared_ptr<RewardData>& CoinDrop() const { return coinDrop_; }
    /// The experience reward ("63004"), or null.
    const std::shared_ptr<RewardData>& ExpDrop() const { return expDrop_; }
    /// The other rewards, in list order.
    const RewardList& OtherDrops() const { return otherDropInfos_; }
    /// Index of the sweep within its batch, from 0.
    int Round() const { return round_; }
    /// Sets the sweep's index.
    void SetRound(int value) { round_ = value; }
    /// 2 for a doubled sweep, else 1.
    int RewardRate() const { return rewardRate_; }
    /// Sets the reward rate.
    void SetRewardRate(int value) { rewardRate_ = value; }
    /// Sorts `drops` in: each reward's amount is multiplied by the rate in place (the caller's
    /// records change); the last coin and the last experience reward win; the rest are kept in
    /// order. Coin and experience drops from before stay when the list has none.
    void SetDropInfos(const RewardList& drops);

private:
    std::shared_ptr<RewardData> coinDrop_;
    std::shared_ptr<RewardData> expDrop_;
    RewardList otherDropInfos_;
    int round_ = 0;
    int rewardRate_ = 1;
};

}  // namespace data
