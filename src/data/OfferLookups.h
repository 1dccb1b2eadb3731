#pragma once
// The facade's picks among offer rows: the uniform random index every pick uses, the card
// offered after a won level, the hot-sale offer of the moment and the month card's days left.

#include <memory>

namespace data {

class ChooseCardData;
class HotSellData;

/// A uniform index in [0, count) from the running engine's random source (one draw, even for
/// a single candidate); 0 without a draw when count is below 1, and 0 with a warning when no
/// engine is running.
int RandomIndex(int count);
/// A uniformly chosen card-choice row; null with an error log when the table has no rows.
std::shared_ptr<ChooseCardData> GetChooseCardData();
/// The hot-sale row at `hotSellCount` modulo the row count (a negative count wraps round);
/// null with an error log when the table has no rows.
std::shared_ptr<HotSellData> GetCurrentHotSellData(int hotSellCount);
/// Month-card days still to draw with the facade's month card; 0 with a warning when the
/// month-card table had no rows or gives 0 days.
int MonthCardDaysLeft(int cardsBought, int drawsMade);

}  // namespace data
