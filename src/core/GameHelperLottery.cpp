// The facade's lottery draws with their pity rule, the card offered after a won level and the
// hot-sale offer of the moment. Every random pick comes from the engine's random source.

#include <string>

#include "engine/Log.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/data/ChooseCardData.h"
#include "src/data/HotSellData.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/LotteryData.h"
#include "src/data/LotteryLookups.h"
#include "src/data/OfferLookups.h"

namespace core {
namespace {

constexpr int kOrdinaryRank = 4;
constexpr int kSRank = 5;

// Draws are cut into windows of `interval`; the window of the next S result starts at
// sCount × interval. Before it no S, inside it one chance in `interval`, after it S for certain.
int PoolRank(int drawCount, int sCount, int interval) {
    const long long windowStart = static_cast<long long>(sCount) * interval;
    if (drawCount < windowStart) return kOrdinaryRank;
    if (drawCount > windowStart + interval - 1) return kSRank;
    return data::RandomIndex(interval) == 0 ? kSRank : kOrdinaryRank;
}

std::string PoolLine(const char* countLabel, int n, int s, int r, int q) {
    return std::string(countLabel) + std::to_string(n) + " S级武器出现次数=" + std::to_string(s) +
           " S武器间隔设定次数=" + std::to_string(r) + " 奖池品质=" + std::to_string(q);
}

}  // namespace

std::shared_ptr<data::LotteryData> GameHelper::GetLotteryData(data::LotteryType kind) const {
    return data::GetLotteryData(kind);
}

std::shared_ptr<data::JackpotSingleData> GameHelper::GetJackpotSingleData() const {
    const auto row = GetLotteryData(data::LotteryType::Single);
    if (row == nullptr) {
        engine::Log::Error("GetJackpotSingleData: the lottery table has no single-draw row");
        return nullptr;
    }
    if (!ArchiveLoaded(*this, "GetJackpotSingleData", ArchivePart::Lottery, engine::LogLevel::Error))
        return nullptr;
    const archive::LotteryDataArchive& counters = *PlayerArchive->RoleLotteryData();
    const int n = counters.SingleCount;
    const int s = counters.SingleCountPotS;
    const int r = row->PotRate1;
    const int q = PoolRank(n, s, r);
    engine::Log::Info(PoolLine("单抽奖次数=", n, s, r, q));
    return PickJackpotSingle(q);
}

std::shared_ptr<data::JackpotAdvData> GameHelper::GetJackpotAdvData() const {
    const auto row = GetLotteryData(data::LotteryType::Advanced);
    if (row == nullptr) {
        engine::Log::Error("GetJackpotAdvData: the lottery table has no ten-draw row");
        return nullptr;
    }
    if (!ArchiveLoaded(*this, "GetJackpotAdvData", ArchivePart::Lottery, engine::LogLevel::Error)) return nullptr;
    const archive::LotteryDataArchive& counters = *PlayerArchive->RoleLotteryData();
    const int n = counters.AdvCount;
    // The first ten-draw of a player always comes from the S pool.
    if (n == 0) return GetJackpotAdvData(kSRank);
    const int s = counters.AdvCountPotS;
    const int r = row->PotRate1;
    const int q = PoolRank(n, s, r);
    engine::Log::Info(PoolLine("十连抽奖次数=", n, s, r, q));
    return GetJackpotAdvData(q);
}

std::shared_ptr<data::JackpotSingleData> GameHelper::PickJackpotSingle(int rank) const {
    return data::PickJackpotSingle(rank);
}

std::shared_ptr<data::JackpotAdvData> GameHelper::GetJackpotAdvData(int rank) const {
    return data::GetJackpotAdvData(rank);
}

std::shared_ptr<data::ChooseCardData> GameHelper::GetChooseCardData() const { return data::GetChooseCardData(); }

std::shared_ptr<data::HotSellData> GameHelper::GetCurrentHotSellData() const {
    if (!ArchiveLoaded(*this, "GetCurrentHotSellData", ArchivePart::Role, engine::LogLevel::Error))
        return nullptr;
    return data::GetCurrentHotSellData(PlayerArchive->RoleData()->HotSellCount);
}

}  // namespace core
