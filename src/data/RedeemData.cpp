#include "src/data/RedeemData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void RedeemData::SetData(const nlohmann::json& row) {
    Code = GetText(row, "Code");
    RewardType = GetText(row, "RewardType");
    Amount = GetInt(row, "Amount");
}

void RedeemData::Init(std::string rewardType, int amount) {
    RewardType = std::move(rewardType);
    Amount = amount;
}

std::string RedeemData::ToString() const {
    return engine::Format("Code={0} RewardType={1} Amount={2}", Code, RewardType, Amount);
}

}  // namespace data
