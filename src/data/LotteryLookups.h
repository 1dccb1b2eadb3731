#pragma once
// The facade's lottery lookups: the row of a draw kind, a uniform pick from a pool rank, and
// the opening of a prize box.

#include <memory>
#include <string>
#include <utility>

#include "src/data/LotteryData.h"

namespace data {

class JackpotAdvData;
class JackpotSingleData;

/// The first lottery row of `kind`, or null.
std::shared_ptr<LotteryData> GetLotteryData(LotteryType kind);
/// A uniformly chosen single-draw row of `rank` in table order; null with the log
/// "单抽奖池错误！0 <rank>" when the pool has no row of that rank.
std::shared_ptr<JackpotSingleData> PickJackpotSingle(int rank);
/// A uniformly chosen ten-draw row of `rank` in table order; null with the log
/// "十连抽奖池错误！0 <rank>" when the pool has no row of that rank.
std::shared_ptr<JackpotAdvData> GetJackpotAdvData(int rank);
/// Opens the prize box `prizeId` for a jackpot amount: (opened goods id, amount × the box's
/// Amount). A box missing from the table logs the facade's miss and gives ("", 0).
std::pair<std::string, int> OpenJackpotPrize(const std::string& prizeId, int amount);

}  // namespace data
