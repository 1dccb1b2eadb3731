/*
 * Answers the lottery's questions from the facade's tables. The two pool picks share one template
 * that filters a dictionary by rank and draws evenly among the matches, while the box lookup turns
 * a prize id into goods and an amount.
 */
#include "src/data/LotteryLookups.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/OfferLookups.h"
#include "src/data/RandomBoxData.h"

namespace data {

namespace {

// Collects pointers to the matching entries, then copies out just the chosen one. The pointers
// refer into `dic`, so it must not change during the pick.
template <class D>
auto PickOfRank(const D& dic, int rank, const char* emptyMessage) -> std::remove_cvref_t<decltype(dic.begin()->second)> {
    std::vector<const std::remove_cvref_t<decltype(dic.begin()->second)>*> rows;
    for (const auto& [id, row] : dic)
        if (row != nullptr && row->Rank == rank) rows.push_back(&row);
    // Has to come before the draw, since an empty list has no valid index.
    if (rows.empty()) {
        engine::Log::Error(std::string(emptyMessage) + "0 " + std::to_string(rank));
        return nullptr;
    }
    return *rows[static_cast<std::size_t>(RandomIndex(static_cast<int>(rows.size())))];
}

}  // namespace

std::shared_ptr<LotteryData> GetLotteryData(LotteryType kind) {
    for (const auto& row : core::FacadeHooks::Tables().LotteryDataList)
        if (row != nullptr && row->LotteryType == kind) return row;
    return nullptr;
}

std::shared_ptr<JackpotSingleData> PickJackpotSingle(int rank) {
    return PickOfRank(core::FacadeHooks::Tables().JackpotSingleDataDic, rank, "单抽奖池错误！");
}

std::shared_ptr<JackpotAdvData> GetJackpotAdvData(int rank) {
    return PickOfRank(core::FacadeHooks::Tables().JackpotAdvDataDic, rank, "十连抽奖池错误！");
}

std::pair<std::string, int> OpenJackpotPrize(const std::string& prizeId, int amount) {
    const std::shared_ptr<RandomBoxData> box = core::FacadeHooks::GetRandomBoxData(prizeId, core::OnMiss::Log);
    if (box == nullptr) return {std::string(), 0};
    // Resolve the box before OpenedGoodsID is read below.
    box->ResolveRandomBoxItem();
    // Multiplied in 64 bits, then clamped: amount 3 with a box Amount of 50 gives 150.
    const long long total = static_cast<long long>(amount) * box->Amount;
    return {box->OpenedGoodsID, static_cast<int>(std::clamp(total, -2147483648LL, 2147483647LL))};
}

}  // namespace data
