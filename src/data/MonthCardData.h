#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// The month card of "Datas/bin_month_card": the days one purchase adds and the four daily gifts.
class MonthCardData {
public:
    /// Days of daily gifts one purchase adds.
    int DurationDays = 0;
    /// Item id of the first daily gift.
    std::string GiftID1;
    /// Its amount.
    int GiftAmount1 = 0;
    /// Second daily gift.
    std::string GiftID2;
    /// Its amount.
    int GiftAmount2 = 0;
    /// Third daily gift.
    std::string GiftID3;
    /// Its amount.
    int GiftAmount3 = 0;
    /// Fourth daily gift.
    std::string GiftID4;
    /// Its amount.
    int GiftAmount4 = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// Gift item of pair `index` (1 to 4); empty text for any other index.
    const std::string& GiftID(int index) const;
    /// Gift amount of pair `index` (1 to 4); 0 for any other index.
    int GiftAmount(int index) const;
    /// Days still to draw: DurationDays × cards bought − draws made, never below 0.
    int DaysLeft(int cardsBought, int drawsMade) const;
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
