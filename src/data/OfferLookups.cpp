/*
 * Turns the facade's offer tables into single answers: a random card-choice row, the hot-sale row
 * a counter points at, and the days left on the month card. Missing data is logged and answered
 * with null or 0, so a caller of the two row lookups has to test the pointer. A returned row is
 * the table's own record, shared and not copied.
 */
#include "src/data/OfferLookups.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/data/ChooseCardData.h"
#include "src/data/HotSellData.h"
#include "src/data/MonthCardData.h"

namespace data {

int RandomIndex(int count) {
    // A single candidate still takes a draw, so the random stream does not depend on row counts.
    if (count < 1) return 0;
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) {
        engine::Log::Warning("No engine is running: the random pick takes the first entry");
        return 0;
    }
    return eng->GetRandom().RangeInt(0, count);
}

std::shared_ptr<ChooseCardData> GetChooseCardData() {
    const auto& list = core::FacadeHooks::Tables().ChooseCardDataList;
    if (list.empty()) {
        engine::Log::Error("尚未设定过关抽卡内容错误！");
        return nullptr;
    }
    return list[static_cast<std::size_t>(RandomIndex(static_cast<int>(list.size())))];
}

std::shared_ptr<HotSellData> GetCurrentHotSellData(int hotSellCount) {
    const auto& list = core::FacadeHooks::Tables().HotSellDataList;
    if (list.empty()) {
        engine::Log::Error("尚未设定限时特惠武器内容错误！");
        return nullptr;
    }
    const long long n = static_cast<long long>(list.size());
    // The first remainder keeps the sign of hotSellCount, so n is added and the sum reduced again.
    // With 3 rows, -1 gives -1, then 2, then 2; 4 gives 1, then 4, then 1.
    const long long at = ((hotSellCount % n) + n) % n;
    return list[static_cast<std::size_t>(at)];
}

int MonthCardDaysLeft(int cardsBought, int drawsMade) {
    const auto& card = core::FacadeHooks::Tables().MonthCardData;
    if (card == nullptr) {
        engine::Log::Warning("月卡设定为空，剩余天数为0！");
        return 0;
    }
    if (card->DurationDays <= 0) {
        engine::Log::Warning("月卡设定天数为0，剩余天数为0！");
        return 0;
    }
    return card->DaysLeft(cardsBought, drawsMade);
}

}  // namespace data
