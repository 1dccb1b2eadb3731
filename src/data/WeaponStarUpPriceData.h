#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// The diamond prices of raising one weapon kind by a star, a row of "Datas/bin_weapon_starup_price".
class WeaponStarUpPriceData {
public:
    /// Price of a star the table has no column for.
    static constexpr int UnpricedStar = 100000;

    /// The weapon kind; the container key.
    std::string WeaponBaseID;
    /// Weapon id at star 1 (shown in the text form only).
    std::string Star1ID;
    /// Diamonds from star 1 to 2.
    int Star1Price = 0;
    /// Weapon id at star 2.
    std::string Star2ID;
    /// Diamonds from star 2 to 3.
    int Star2Price = 0;
    /// Weapon id at star 3.
    std::string Star3ID;
    /// Diamonds from star 3 to 4.
    int Star3Price = 0;
    /// Weapon id at star 4.
    std::string Star4ID;
    /// Diamonds from star 4 to 5.
    int Star4Price = 0;
    /// Weapon id at star 5.
    std::string Star5ID;
    /// Diamonds from star 5 to 6.
    int Star5Price = 0;
    /// Weapon id at star 6.
    std::string Star6ID;
    /// Diamonds from star 6 to 7.
    int Star6Price = 0;
    /// Weapon id at star 7.
    std::string Star7ID;
    /// Diamonds from star 7 to 8.
    int Star7Price = 0;

    /// Reads one table row.
    void SetData(const nlohmann::json& row);
    /// The price of raising a weapon from `star`; stars outside 1..7 give UnpricedStar.
    int GetStarPrice(int star) const;
    /// " WeaponBaseID=.. Star1ID=.. Star1Price=.. .. Star7Price=..".
    std::string ToString() const;
};

}  // namespace data
