#include "src/data/RedeemData.h"

#include <nlohmann/json.hpp>

#include "src/data/Fields.h"

namespace data {

namespace {

using R = RedeemData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"Code", &R::Code},
    {"RewardType", &R::RewardType},
    {"Amount", &R::Amount},
};

}  // namespace

void RedeemData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

void RedeemData::Init(std::string rewardType, int amount) {
    RewardType = std::move(rewardType);
    Amount = amount;
}

std::string RedeemData::ToString() const { return RowFields::Text(*this, kFields); }

}  // namespace data
