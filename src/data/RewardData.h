#pragma once
// One reward: an item id and an amount. Lists hold shared records because a sweep scales
// the rewards of the list it is given in place.

#include <memory>
#include <string>
#include <vector>

namespace data {

class RedeemData;

/// An item id and an amount.
class RewardData {
public:
    /// Item id (a decimal text); empty in a new record.
    std::string goodsID;
    /// Amount of the item.
    int amount = 0;

    /// Sets both fields.
    void SetReward(std::string id, int value);
    /// Copies both fields of another record.
    void Assign(const RewardData& other);
    /// The item and amount of a redeem item.
    void Init(const RedeemData& redeem);
    /// " goodsID=" + id + " amount=" + amount.
    std::string ToString() const;
};

/// A list of rewards in the order they are granted.
using RewardList = std::vector<std::shared_ptr<RewardData>>;

}  // namespace data
