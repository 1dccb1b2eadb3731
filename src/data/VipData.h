#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One VIP rank of "Datas/bin_vip": its price and the daily privileges and gifts it brings.
class VipData {
public:
    /// VIP rank.
    int Level = 0;
    /// Accumulated purchase value that reaches the rank, in hundredths of the currency unit.
    int Price = 0;
    /// Energy purchases allowed a day.
    int DailyBuyEnergy = 0;
    /// Sweep cards given a day.
    int DailyRakeCard = 0;
    /// Experience bonus of normal levels.
    int ExpPlus1 = 0;
    /// Coin bonus of normal levels.
    int CoinPlus1 = 0;
    /// Uncharted runs allowed a day.
    int UnchartedCount = 0;
    /// First uncharted bonus.
    int UnchartedPlus1 = 0;
    /// Second uncharted bonus.
    int UnchartedPlus2 = 0;
    /// Second experience bonus.
    int ExpPlus2 = 0;
    /// Revives of the first kind allowed a day.
    int ReviveCount1 = 0;
    /// Revives of the second kind allowed a day.
    int ReviveCount2 = 0;
    /// One-key sweep of the first kind unlocked.
    bool RakeOneKey1 = false;
    /// Instant sweep unlocked.
    bool RakeInstant = false;
    /// One-key sweep of the second kind unlocked.
    bool RakeOneKey2 = false;
    /// Gift items of the rank, each with its amount.
    std::string GiftID1;
    /// Amount of GiftID1.
    int GiftAmount1 = 0;
    /// Second gift.
    std::string GiftID2;
    /// Amount of GiftID2.
    int GiftAmount2 = 0;
    /// Third gift.
    std::string GiftID3;
    /// Amount of GiftID3.
    int GiftAmount3 = 0;
    /// Fourth gift.
    std::string GiftID4;
    /// Amount of GiftID4.
    int GiftAmount4 = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// Gift item of pair `index` (1 to 4); empty text for any other index.
    const std::string& GiftID(int index) const;
    /// Gift amount of pair `index` (1 to 4); 0 for any other index.
    int GiftAmount(int index) const;
    /// All fields with their labels, for logging.
    std::string ToString() const;

    /// A row of rank `vipLevel` is loaded.
    static bool IsVipDataValid(int vipLevel);
    /// The rank's price for display, in whole units of the store's currency when the store
    /// prices, else of the table's.
    std::string GetPriceStr() const;
    /// Price converted to the currency `code`, in hundredths.
    int GetPriceByCurrencyCodeInternal(const std::string& code) const;
    /// Price converted to the store's currency, in hundredths.
    int GetPriceByCurrencyCode() const;
    /// 0 for exactly 0; otherwise add + step × floor(value / step), at least `min`.
    static int FloorPrice(float value, int step, int add, int min);
};

}  // namespace data
