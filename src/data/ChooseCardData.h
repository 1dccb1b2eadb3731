#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One prize set of the card draw after a won level, from "Datas/bin_choose_card".
class ChooseCardData {
public:
    /// Prize of a normal card when the player picks one.
    std::string DrawPropID;
    /// Its amount.
    int DrawAmount = 0;
    /// Prize of the VIP card when the player picks it.
    std::string VipPropID;
    /// Its amount.
    int VipAmount = 0;
    /// Prize the VIP card reveals when the player picks a normal card.
    std::string NoVipPropID;
    /// Its amount.
    int NoVipAmount = 0;
    /// Prizes revealed on the cards not picked.
    std::string FillPropID1;
    /// Amount of FillPropID1.
    int FillAmount1 = 0;
    /// Second fill prize.
    std::string FillPropID2;
    /// Amount of FillPropID2.
    int FillAmount2 = 0;
    /// Third fill prize.
    std::string FillPropID3;
    /// Amount of FillPropID3.
    int FillAmount3 = 0;
    /// Fourth fill prize.
    std::string FillPropID4;
    /// Amount of FillPropID4.
    int FillAmount4 = 0;
    /// Fifth fill prize.
    std::string FillPropID5;
    /// Amount of FillPropID5.
    int FillAmount5 = 0;
    /// Sixth fill prize.
    std::string FillPropID6;
    /// Amount of FillPropID6.
    int FillAmount6 = 0;

    /// Reads one row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// Fill prize of pair `index` (1 to 6); empty text for any other index.
    const std::string& FillPropID(int index) const;
    /// Fill amount of pair `index` (1 to 6); 0 for any other index.
    int FillAmount(int index) const;
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
