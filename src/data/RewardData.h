#pragma once
// One reward: an item id and an amount. Lists hold shared records because a sweep scales
// the rewards of the list it is given in place.

#include <memory>
#include <string>
#include <vector>

namespace data {

/// An item id and an amount.
class RewardData {
public:
    /// Item id (a decimal text); empty in a new record.
    std::string goodsID;
    /// Amount of the item.
    int amount = 0;

    /// Sets both fields.
    void SetReward(std::string id, int value);
};

/// A list of rewards in the order they are granted.
using RewardList = std::vector<std::shared_ptr<RewardData>>;

}  // namespace data
