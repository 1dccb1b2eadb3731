#include "src/data/MonthCardData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void MonthCardData::LoadData(const nlohmann::json& row) {
    DurationDays = GetInt(row, "DurationDays");
    GiftID1 = GetText(row, "GiftID1");
    GiftAmount1 = GetInt(row, "GiftAmount1");
    GiftID2 = GetText(row, "GiftID2");
    GiftAmount2 = GetInt(row, "GiftAmount2");
    GiftID3 = GetText(row, "GiftID3");
    GiftAmount3 = GetInt(row, "GiftAmount3");
    GiftID4 = GetText(row, "GiftID4");
    GiftAmount4 = GetInt(row, "GiftAmount4");
}

const std::string& MonthCardData::GiftID(int index) const {
    static const std::string none;
    switch (index) {
        case 1: return GiftID1;
        case 2: return GiftID2;
        case 3: return GiftID3;
        case 4: return GiftID4;
        default: return none;
    }
}

int MonthCardData::GiftAmount(int index) const {
    switch (index) {
        case 1: return GiftAmount1;
        case 2: return GiftAmount2;
        case 3: return GiftAmount3;
        case 4: return GiftAmount4;
        default: return 0;
    }
}

int MonthCardData::DaysLeft(int cardsBought, int drawsMade) const {
    // 64-bit product: a large table value times many purchases must not wrap into "days left".
    const long long total = static_cast<long long>(std::max(DurationDays, 0)) * std::max(cardsBought, 0);
    const long long left = total - std::max(drawsMade, 0);
    return static_cast<int>(std::clamp(left, 0LL, 2147483647LL));
}

std::string MonthCardData::ToString() const {
    std::string text = engine::Format("DurationDays={0}", DurationDays);
    for (int i = 1; i <= 4; ++i) text += engine::Format(" GiftID{0}={1} GiftAmount{0}={2}", i, GiftID(i), GiftAmount(i));
    return text;
}

}  // namespace data
