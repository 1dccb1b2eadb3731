#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One redeem code of "Datas/bin_redeems" and what it grants.
class RedeemData {
public:
    /// The code; the key in the facade's dictionary.
    std::string Code;
    /// Item id (or pay id) the code grants.
    std::string RewardType = "63002";
    /// Its amount.
    int Amount = 0;

    /// Sets the item id and the amount.
    void Init(std::string rewardType, int amount);
    /// Reads "Code", "RewardType" and "Amount".
    void SetData(const nlohmann::json& row);
    /// "Code=", " RewardType=" and " Amount=" with their values.
    std::string ToString() const;
};

}  // namespace data
