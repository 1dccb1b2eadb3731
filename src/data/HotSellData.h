#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One row of "Datas/bin_hot_sell": the weapon of a limited-time offer and its price factor.
class HotSellData {
public:
    /// Weapon-star id of the weapon on offer.
    std::string PropID;
    /// Factor applied to the weapon's shop price.
    float Discount = 0.0f;

    /// Reads "PropID" and "Discount".
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// The offer price: floor(Discount × shop price); 0 for a negative result.
    int DiscountPrice(int shopPrice) const;
    /// "PropID=<id> Discount=<factor>".
    std::string ToString() const;
};

}  // namespace data
