/*
 * Loads one VIP level's benefits and gifts, and works out its price in several currencies. Prices
 * are whole numbers in hundredths of the unit shown, so GetPriceStr divides by 100 for display.
 * Both public price methods share one conversion, which goes through a rounded dollar price and
 * FloorPrice.
 */
#include "src/data/VipData.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/core/Localize.h"
#include "src/data/PayData.h"
#include "src/data/TableRow.h"
#include "src/data/GiftSlots.h"

namespace data {

void VipData::LoadData(const nlohmann::json& row) {
    Level = GetInt(row, "Level");
    // Price and the columns with "Count" in their names are guarded: a damaged or negative value
    // reads 0 and refuses the row if a RowScope is open.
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

const std::string& VipData::GiftID(int index) const { return GiftIDAt(*this, index); }

int VipData::GiftAmount(int index) const { return GiftAmountAt(*this, index); }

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

bool VipData::IsVipDataValid(int vipLevel) { return core::FacadeHooks::GetVipData(vipLevel) != nullptr; }

std::string VipData::GetPriceStr() const {
    if (core::FacadeHooks::IsPayDataLoading()) {
        const std::string code = core::FacadeHooks::CurrencyCodeByI18n();
        engine::Log::Warning("Price Str:" + code);
        // Without a currency code there is nothing to convert to, so a localized loading text
        // stands in for the number.
        if (code.empty()) return core::Localize("TIP_PRICE_LOADING");
        return std::to_string(GetPriceByCurrencyCodeInternal(code) / 100);
    }
    // Integer division drops the remainder: 650 shows as "6".
    return std::to_string(Price / 100);
}

// Gives the amount undivided, unlike GetPriceStr.
int VipData::GetPriceByCurrencyCode() const {
    return GetPriceByCurrencyCodeInternal(core::FacadeHooks::CurrencyCodeByI18n());
}

int VipData::GetPriceByCurrencyCodeInternal(const std::string& code) const {
    if (Price == 0) return 0;
    // The dollar price first; the other currencies are derived from it in single precision.
    const int usd = FloorPrice(static_cast<float>(Price / 4), 100, 0, 99);
    // For a Price of 3000, the quarter is 750 and usd becomes 700. A Price of 1 to 3 has a quarter
    // of 0, which makes usd and the amounts derived from it 0.
    const float u = static_cast<float>(usd);
    // The stored price is already in this currency and returns without rounding.
    if (code == PayData::CURRENCY_CODE_CNY) return Price;
    if (code == PayData::CURRENCY_CODE_USD) return usd;
    if (code == PayData::CURRENCY_CODE_TWD) return FloorPrice(u * 30.509f * 2.0f / 3.0f, 1000, 0, 3000);
    // With usd 700 the product is about 5439 and floors to 5000; with usd 100 it is about 777,
    // floors to 0 and is raised to 1000.
    if (code == PayData::CURRENCY_CODE_HKD) return FloorPrice(u * 7.7711f, 1000, 0, 1000);
    if (code == PayData::CURRENCY_CODE_INR) return FloorPrice(u * 65.545f * 0.5f, 1000, 0, 6500);
    // Any other code uses the facade's ratio: at 0.9, usd 700 gives 630, floored to 600.
    return FloorPrice(core::FacadeHooks::GetPriceRatio() * u, 100, 0, 100);
}

// Rounds down to a multiple of step, adds add, then raises the result to at least min.
int VipData::FloorPrice(float value, int step, int add, int min) {
    // Zero leaves before the minimum applies, so a free item stays free.
    if (value == 0.0f) return 0;
    // The step must not be 0, as it divides the value.
    const int floored = add + step * static_cast<int>(std::floor(value / static_cast<float>(step)));
    return floored < min ? min : floored;
}

}  // namespace data
