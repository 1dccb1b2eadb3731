/*
 * Scales a sweep's rewards and sorts them by item id. The rate is applied while sorting, so
 * SetRewardRate has to come before SetDropInfos, and passing the same records again scales them
 * again.
 */
#include "src/data/RakeRoundData.h"

#include <algorithm>

#include "engine/Log.h"

namespace data {

void RakeRoundData::SetDropInfos(const RewardList& drops) {
    otherDropInfos_.clear();
    for (const std::shared_ptr<RewardData>& drop : drops) {
        if (drop == nullptr) {
            engine::Log::Warning("A sweep drop list holds an empty reward; it is skipped");
            continue;
        }
        // Multiplied in 64 bits: 2000000000 at rate 2 gives 4000000000, which is then clamped to
        // 2147483647.
        const long long scaled = static_cast<long long>(drop->amount) * rewardRate_;
        drop->amount = static_cast<int>(std::clamp(scaled, -2147483648LL, 2147483647LL));
        if (drop->goodsID == "63002")
            coinDrop_ = drop;
        else if (drop->goodsID == "63004")
            expDrop_ = drop;
        else
            otherDropInfos_.push_back(drop);
    }
}

}  // namespace data
