/*
 * Fills a lottery row from its table columns and answers when the free draw is due. LoadData has
 * to run first, because the cool-down is worked out from Time and the shown name from mName on
 * each call, not stored.
 */
#include "src/data/LotteryData.h"

#include <nlohmann/json.hpp>

#include "engine/EnumRegistry.h"
#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

LS_ENUM(data::LotteryType, Single, Advanced);

namespace data {

void LotteryData::LoadData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    // The column's 1 is the enum's 0, so the number is compared, not cast.
    LotteryType = GetInt(row, "LotteryType") == 1 ? LotteryType::Single : LotteryType::Advanced;
    mName = GetText(row, "Name");
    Time = GetInt(row, "Time");
    PriceType = GetText(row, "PriceType");
    Price = GetInt(row, "Price");
    Discount = GetFloat(row, "Discount");
    BuyPropsID = GetText(row, "BuyPropsID");
    BuyPropsAmount = GetInt(row, "BuyPropsAmount");
    FirstGiftID = GetText(row, "FirstGiftID");
    FirstGiftAmount = GetInt(row, "FirstGiftAmount");
    PotRate1 = GetInt(row, "PotRate1");
}

std::string LotteryData::Name() const { return core::Localize(mName); }

// Widened before the multiplication so that a large minute count cannot overflow int; Time 5 gives
// 300.
long long LotteryData::FreeDrawCooldownSeconds() const { return Time > 0 ? static_cast<long long>(Time) * 60 : 0; }

// The limit itself counts: with Time 5, 299 seconds is too early and 300 is due.
bool LotteryData::IsFreeDrawReady(long long lastFreeDrawSeconds, long long nowSeconds) const {
    return nowSeconds - lastFreeDrawSeconds >= FreeDrawCooldownSeconds();
}

std::string LotteryData::ToString() const {
    return engine::Format(
        "ID={0} LotteryType={1} Name={2} Time={3} PriceType={4} Price={5} Discount={6} BuyPropsID={7} "
        "BuyPropsAmount={8} FirstGiftID={9} FirstGiftAmount={10} PotRate1={11}",
        ID, LotteryType, Name(), Time, PriceType, Price, Discount, BuyPropsID, BuyPropsAmount, FirstGiftID,
        FirstGiftAmount, PotRate1);
}

}  // namespace data
