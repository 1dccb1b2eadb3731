#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// The two draw kinds of the lottery.
enum class LotteryType { Single = 0, Advanced = 1 };

/// One row of "Datas/bin_lottery": price, free-draw cool-down, bonus item and pity interval of a draw kind.
class LotteryData {
public:
    /// Row id.
    std::string ID;
    /// "LotteryType" 1 is Single; any other value is Advanced (the ten-draw).
    data::LotteryType LotteryType = data::LotteryType::Single;
    /// Localization key of the draw's name.
    std::string mName;
    /// Free-draw cool-down in minutes (read from the Single row only).
    int Time = 0;
    /// Item id of the currency a paid draw costs.
    std::string PriceType;
    /// Cost of one draw, in PriceType items.
    int Price = 0;
    /// Kept for the text form; nothing reads it.
    float Discount = 0.0f;
    /// Bonus item granted with every draw of this kind.
    std::string BuyPropsID;
    /// Its amount.
    int BuyPropsAmount = 0;
    /// Kept for the text form; nothing reads it.
    std::string FirstGiftID;
    /// Kept for the text form; nothing reads it.
    int FirstGiftAmount = 0;
    /// Window length, in draws, of the pity rule between rank 4 and rank 5.
    int PotRate1 = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// The localized name.
    std::string Name() const;
    /// The raw name key.
    const std::string& DBName() const { return mName; }
    /// Stores the raw name key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// Seconds between free draws: Time minutes, never below 0.
    long long FreeDrawCooldownSeconds() const;
    /// True when the free draw is due: at least Time × 60 seconds since the last free draw.
    bool IsFreeDrawReady(long long lastFreeDrawSeconds, long long nowSeconds) const;
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
