#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One ten-prize set of the ten-draw pool "Datas/bin_jackpot_adv", with its rank.
class JackpotAdvData {
public:
    /// Row id; the key in the facade's dictionary.
    std::string ID;
    /// Plain name; nothing shows it.
    std::string Name;
    /// Pool quality: 4 ordinary, 5 the S rank; other ranks are never drawn.
    int Rank = 0;
    /// Random-box ids of the ten prizes, each with a multiplier of the box's amount.
    std::string Item1;
    /// Amount of Item1.
    int Item1Amount = 0;
    /// Second prize.
    std::string Item2;
    /// Amount of Item2.
    int Item2Amount = 0;
    /// Third prize.
    std::string Item3;
    /// Amount of Item3.
    int Item3Amount = 0;
    /// Fourth prize.
    std::string Item4;
    /// Amount of Item4.
    int Item4Amount = 0;
    /// Fifth prize.
    std::string Item5;
    /// Amount of Item5.
    int Item5Amount = 0;
    /// Sixth prize.
    std::string Item6;
    /// Amount of Item6.
    int Item6Amount = 0;
    /// Seventh prize.
    std::string Item7;
    /// Amount of Item7.
    int Item7Amount = 0;
    /// Eighth prize.
    std::string Item8;
    /// Amount of Item8.
    int Item8Amount = 0;
    /// Ninth prize.
    std::string Item9;
    /// Amount of Item9.
    int Item9Amount = 0;
    /// Tenth prize.
    std::string Item10;
    /// Amount of Item10.
    int Item10Amount = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// Prize box id of pair `index` (1 to 10); empty text for any other index.
    const std::string& Item(int index) const;
    /// Prize amount of pair `index` (1 to 10); 0 for any other index.
    int ItemAmount(int index) const;
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
