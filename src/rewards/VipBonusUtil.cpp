/*
 * Turns the row of the player's VIP rank into limits, flags and raised amounts. The public rules
 * fetch that row through Row, and those for daily allowances also need the player's record, which
 * holds today's counters. AllowanceOf pairs a counter with its limit, so checking, counting and
 * spending agree on which kinds have one. AddBuyCount enforces no limit, so a caller has to check
 * before it spends.
 */
#include "src/rewards/VipBonusUtil.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/PlayerRecords.h"
#include "src/data/VipData.h"

namespace rewards {

namespace {

using T = BuyType1003;

// A day counter of the record and the row's allowance for it; null counter for other kinds.
struct Allowance {
    int* used = nullptr;
    int limit = 0;
};

// The result points into the record, so use it within the call and don't store it. Flags, bonuses
// and FreeRevive3 fall to the default and get a null counter.
Allowance AllowanceOf(T type, archive::VipDataArchive& record, const data::VipData& row) {
    switch (type) {
        case T::DailyBuyEnergy: return {&record.TodayBuyEnergy, row.DailyBuyEnergy};
        case T::DailyRakeCard: return {&record.TodayRakeCard, row.DailyRakeCard};
        case T::FreeRevive1: return {&record.TodayRevive1, row.ReviveCount1};
        case T::FreeRevive2: return {&record.TodayRevive2, row.ReviveCount2};
        default: return {};
    }
}

// count + floor(count × percent / 100); the product in 64 bits so no amount can wrap it.
int WithPercent(int count, int percent) {
    // For count 50 and percent 15 the product is 750, 7.5 is floored to 7 and the result is 57.
    const std::int64_t product = static_cast<std::int64_t>(count) * percent;
    return count + static_cast<int>(std::floor(static_cast<float>(product) / 100.0f));
}

}  // namespace

VipBonusUtil& VipBonusUtil::Instance() {
    static VipBonusUtil instance;
    return instance;
}

std::shared_ptr<data::VipData> VipBonusUtil::Row() const {
    core::GameHelper& gh = core::GameHelper::Instance();
    auto row = gh.GetRoleVipData();
    if (row == nullptr) {
        archive::VipDataArchive* record = core::LoadedVip();
        const int rank = record != nullptr ? record->Level : 0;
        // The insert succeeds once per rank, which limits the warning to one. With no record
        // loaded nothing is inserted, so a missing record isn't reported as rank 0.
        if (record != nullptr && warnedRanks_.insert(rank).second)
            engine::Log::Warning("VIP rank " + std::to_string(rank) + " has no row, its privileges read as none");
    }
    return row;
}

bool VipBonusUtil::CheckCanAddByType(BuyType1003 type) const {
    const auto row = Row();
    archive::VipDataArchive* record = core::LoadedVip();
    if (row == nullptr || record == nullptr) return false;
    switch (type) {
        // The sweep flags have no counter: the row alone decides, and using them spends nothing.
        case T::RakeOneKey1: return row->RakeOneKey1;
        case T::RakeOneKey2: return row->RakeOneKey2;
        case T::RakeInstant: return row->RakeInstant;
        default: break;
    }
    const Allowance a = AllowanceOf(type, *record, *row);
    return a.used != nullptr && *a.used < a.limit;
}

int VipBonusUtil::GetCanBuyCount(BuyType1003 type) const {
    const auto row = Row();
    archive::VipDataArchive* record = core::LoadedVip();
    if (row == nullptr || record == nullptr) return 0;
    const Allowance a = AllowanceOf(type, *record, *row);
    // With a limit of 3 and 5 uses counted this gives -2, so test for more than 0 rather than for
    // not 0.
    return a.used != nullptr ? a.limit - *a.used : 0;
}

void VipBonusUtil::AddBuyCount(BuyType1003 type, int count) const {
    const auto row = Row();
    archive::VipDataArchive* record = core::LoadedVip();
    if (row == nullptr || record == nullptr) return;
    const Allowance a = AllowanceOf(type, *record, *row);
    if (a.used != nullptr) *a.used += count;
}

int VipBonusUtil::AddCountByBuyType(BuyType1003 type, int count) const {
    const auto row = Row();
    // Bonuses need the row but not the record; without a row the amount comes back unchanged.
    if (row == nullptr) return count;
    switch (type) {
        case T::ExpPlus1: return WithPercent(count, row->ExpPlus1);
        case T::CoinPlus1: return WithPercent(count, row->CoinPlus1);
        case T::ExpPlus2: return WithPercent(count, row->ExpPlus2);
        // A flat addition, unlike the percentages around it: 3 with a row value of 2 gives 5.
        case T::UnchartedCount: return count + row->UnchartedCount;
        case T::UnchartedPlus1: return WithPercent(count, row->UnchartedPlus1);
        case T::UnchartedPlus2: return WithPercent(count, row->UnchartedPlus2);
        default: return count;
    }
}

}  // namespace rewards
