/*
 * Copies one JSON row into the record and answers price queries from it. SetData has to run first:
 * until then the prices are 0 and the ids are empty. Neither SetData nor GetStarPrice uses the
 * ids; ToString prints them beside the prices.
 */
#include "src/data/WeaponStarUpPriceData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void WeaponStarUpPriceData::SetData(const nlohmann::json& row) {
    WeaponBaseID = GetText(row, "WeaponBaseID");
    Star1ID = GetText(row, "Star1ID");
    Star1Price = GetInt(row, "Star1Price");
    Star2ID = GetText(row, "Star2ID");
    Star2Price = GetInt(row, "Star2Price");
    Star3ID = GetText(row, "Star3ID");
    Star3Price = GetInt(row, "Star3Price");
    Star4ID = GetText(row, "Star4ID");
    Star4Price = GetInt(row, "Star4Price");
    Star5ID = GetText(row, "Star5ID");
    Star5Price = GetInt(row, "Star5Price");
    Star6ID = GetText(row, "Star6ID");
    Star6Price = GetInt(row, "Star6Price");
    Star7ID = GetText(row, "Star7ID");
    Star7Price = GetInt(row, "Star7Price");
}

// The argument is the star the weapon has now, not the one it is going to: 3 gives Star3Price, the
// cost of going from 3 to 4. A star of 0 or 8 falls to the default and costs 100000, so callers
// get a number rather than an error.
int WeaponStarUpPriceData::GetStarPrice(int star) const {
    switch (star) {
        case 1: return Star1Price;
        case 2: return Star2Price;
        case 3: return Star3Price;
        case 4: return Star4Price;
        case 5: return Star5Price;
        case 6: return Star6Price;
        case 7: return Star7Price;
        default: return UnpricedStar;
    }
}

std::string WeaponStarUpPriceData::ToString() const {
    return engine::Format(
        " WeaponBaseID={0} Star1ID={1} Star1Price={2} Star2ID={3} Star2Price={4} Star3ID={5} Star3Price={6} "
        "Star4ID={7} Star4Price={8} Star5ID={9} Star5Price={10} Star6ID={11} Star6Price={12} Star7ID={13} "
        "Star7Price={14}",
        WeaponBaseID, Star1ID, Star1Price, Star2ID, Star2Price, Star3ID, Star3Price, Star4ID, Star4Price, Star5ID,
        Star5Price, Star6ID, Star6Price, Star7ID, Star7Price);
}

}  // namespace data
