#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One prize of the single-draw pool "Datas/bin_jackpot_single": a random-box id, an amount and a rank.
class JackpotSingleData {
public:
    /// Row id; the key in the facade's dictionary.
    std::string ID;
    /// Plain name; nothing shows it.
    std::string Name;
    /// Pool quality: 4 ordinary, 5 the S rank; other ranks are never drawn.
    int Rank = 0;
    /// Random-box id of the prize.
    std::string ItemID;
    /// Multiplier of the box's amount.
    int ItemAmount = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
