/*
 * Fills a reward record from loose values, another reward or a redeem code; the latter two pass
 * through SetReward, which sets id and amount together.
 */
#include "src/data/RewardData.h"

#include <utility>

#include "src/data/RedeemData.h"

namespace data {

void RewardData::SetReward(std::string id, int value) {
    goodsID = std::move(id);
    amount = value;
}

void RewardData::Assign(const RewardData& other) { SetReward(other.goodsID, other.amount); }

void RewardData::Init(const RedeemData& redeem) { SetReward(redeem.RewardType, redeem.Amount); }

std::string RewardData::ToString() const { return " goodsID=" + goodsID + " amount=" + std::to_string(amount); }

}  // namespace data
