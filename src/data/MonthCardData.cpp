#include "src/data/MonthCardData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "src/data/Fields.h"
#include "src/data/GiftSlots.h"

namespace data {

namespace {

using R = MonthCardData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"DurationDays", &R::DurationDays},
    {"GiftID1", &R::GiftID1},
    {"GiftAmount1", &R::GiftAmount1},
    {"GiftID2", &R::GiftID2},
    {"GiftAmount2", &R::GiftAmount2},
    {"GiftID3", &R::GiftID3},
    {"GiftAmount3", &R::GiftAmount3},
    {"GiftID4", &R::GiftID4},
    {"GiftAmount4", &R::GiftAmount4},
};

}  // namespace

void MonthCardData::LoadData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

const std::string& MonthCardData::GiftID(int index) const { return GiftIDAt(*this, index); }

int MonthCardData::GiftAmount(int index) const { return GiftAmountAt(*this, index); }

int MonthCardData::DaysLeft(int cardsBought, int drawsMade) const {
    // 64-bit product: a large table value times many purchases must not wrap into "days left".
    const long long total = static_cast<long long>(std::max(DurationDays, 0)) * std::max(cardsBought, 0);
    const long long left = total - std::max(drawsMade, 0);
    return static_cast<int>(std::clamp(left, 0LL, 2147483647LL));
}

std::string MonthCardData::ToString() const { return RowFields::Text(*this, kFields); }

}  // namespace data
