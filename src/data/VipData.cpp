#include "src/data/VipData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void VipData::LoadData(const nlohmann::json& row) {
    Level = GetInt(row, "Level");
    Price = GetInt(row, "Price");
    DailyBuyEnergy = GetInt(row, "DailyBuyEnergy");
    DailyRakeCard = GetInt(row, "DailyRakeCard");
    ExpPlus1 = GetInt(row, "ExpPlus1");
    CoinPlus1 = GetInt(row, "CoinPlus1");
    UnchartedCount = GetInt(row, "UnchartedCount");
    UnchartedPlus1 = GetInt(row, "UnchartedPlus1");
    UnchartedPlus2 = GetInt(row, "UnchartedPlus2");
    ExpPlus2 = GetInt(row, "ExpPlus2");
    ReviveCount1 = GetInt(row, "ReviveCount1");
    ReviveCount2 = GetInt(row, "ReviveCount2");
    RakeOneKey1 = GetBool(row, "RakeOneKey1");
    RakeInstant = GetBool(row, "RakeInstant");
    RakeOneKey2 = GetBool(row, "RakeOneKey2");
    GiftID1 = GetText(row, "GiftID1");
    GiftAmount1 = GetInt(row, "GiftAmount1");
    GiftID2 = GetText(row, "GiftID2");
    GiftAmount2 = GetInt(row, "GiftAmount2");
    GiftID3 = GetText(row, "GiftID3");
    GiftAmount3 = GetInt(row, "GiftAmount3");
    GiftID4 = GetText(row, "GiftID4");
    GiftAmount4 = GetInt(row, "GiftAmount4");
}

const std::string& VipData::GiftID(int index) const {
    static const std::string none;
    switch (index) {
        case 1: return GiftID1;
        case 2: return GiftID2;
        case 3: return GiftID3;
        case 4: return GiftID4;
        default: return none;
    }
}

int VipData::GiftAmount(int index) const {
    switch (index) {
        case 1: return GiftAmount1;
        case 2: return GiftAmount2;
        case 3: return GiftAmount3;
        case 4: return GiftAmount4;
        default: return 0;
    }
}

std::string VipData::ToString() const {
    std::string text = engine::Format(
        "Level={0} Price={1} DailyBuyEnergy={2} DailyRakeCard={3} ExpPlus1={4} CoinPlus1={5} UnchartedCount={6} "
        "UnchartedPlus1={7} UnchartedPlus2={8} ExpPlus2={9} ReviveCount1={10} ReviveCount2={11} RakeOneKey1={12} "
        "RakeInstant={13} RakeOneKey2={14}",
        Level, Price, DailyBuyEnergy, DailyRakeCard, ExpPlus1, CoinPlus1, UnchartedCount, UnchartedPlus1,
        UnchartedPlus2, ExpPlus2, ReviveCount1, ReviveCount2, RakeOneKey1, RakeInstant, RakeOneKey2);
    for (int i = 1; i <= 4; ++i) text += engine::Format(" GiftID{0}={1} GiftAmount{0}={2}", i, GiftID(i), GiftAmount(i));
    return text;
}

}  // namespace data
