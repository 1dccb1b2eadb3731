#include "src/data/RewardData.h"

#include <utility>

namespace data {

void RewardData::SetReward(std::string id, int value) {
    goodsID = std::move(id);
    amount = value;
}

}  // namespace data
