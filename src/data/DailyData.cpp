/*
 * Reads a daily gift's cells through the column list, Week and Day going into the nested key, and
 * computes the granted amount and the texts from them on each call.
 */
#include "src/data/DailyData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/Fields.h"
#include "src/data/TableRow.h"

namespace data {

namespace {

using R = DailyData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"Week", [](R& r) -> int& { return r.dataKey.Week; }},
    {"Day", [](R& r) -> int& { return r.dataKey.Day; }},
    {"RewardType", &R::RewardType},
    {"Amount", &R::Amount},
    {"Vip", &R::Vip},
    {"Double", &R::Double},
};

}  // namespace

void DailyData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

int DailyData::GrantAmount(int vipLevel) const {
    // Amount 100, Double 1 and Vip 2 give 100 at level 1 and 200 at level 2. With Vip 0, level 0
    // already takes the bonus path.
    if (vipLevel < Vip) return Amount;
    // 64-bit so a large table value saturates instead of wrapping.
    const long long amount = static_cast<long long>(Amount) * (static_cast<long long>(Double) + 1);
    return static_cast<int>(std::clamp(amount, -2147483648LL, 2147483647LL));
}

std::string DailyData::VipTip() const { return engine::Format(core::Localize("TIP_DAILY_ITEM"), Vip, Multiplier()); }

std::string DailyData::ToString() const {
    return dataKey.ToString() +
           engine::Format(" RewardType={0} Amount={1} Vip={2} Double={3}", RewardType, Amount, Vip, Double);
}

}  // namespace data
