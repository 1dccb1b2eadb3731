#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// A weapon fragment, a row of "Datas/bin_weapon_fragment": an item held in amounts and
/// exchanged for one weapon.
class WeaponFragmentData {
public:
    /// The fragment's item id; the container key.
    std::string ID;
    /// The star weapon id the fragments are exchanged for.
    std::string WeaponID;
    /// Where it comes from: 0 not for sale, 1 shop, 2 campaign mode, 3 endless mode.
    int Sale = 0;
    /// Fragments needed for one weapon.
    int Amount = 0;

    /// Reads one table row.
    void SetData(const nlohmann::json& row);
    /// The source text of Sale; unknown values give the localized "TIP_UNKNOWN".
    std::string SaleSourceText() const;
    /// "ID=.. WeaponID=.. Sale=.. Amount=..".
    std::string ToString() const;
};

}  // namespace data
