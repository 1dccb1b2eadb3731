#pragma once
// One star of a weapon kind: an owned weapon carries the star's weapon id, and the record gives
// its star grade and the shared base record whose values it uses. One row of
// "Datas/bin_weapons_star" yields ten of them.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

class WeaponData;

/// A weapon at one star.
class WeaponStarData {
public:
    /// Number of star records in one table row.
    static constexpr int StarsPerRow = 10;

    /// The weapon id of this star; the container key.
    std::string WeaponID;
    /// Star grade.
    int Star = 0;
    /// The weapon kind.
    std::string WeaponBaseID;
    /// The weapon table's record of the kind, shared (copy it before levelling); null when the table lacks it.
    std::shared_ptr<WeaponData> WeaponBaseData;

    /// Reads "WeaponID<index>", "Star<index>" and "WeaponBaseID", then looks up the base record (a miss is logged).
    void SetData(const nlohmann::json& row, int index);
    /// " WeaponID=.. Star=.. WeaponBaseID=.." followed by the base record's text form.
    std::string ToString() const;
};

}  // namespace data
