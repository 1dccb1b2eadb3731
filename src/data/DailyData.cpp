#include "src/data/DailyData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

namespace data {

void DailyData::SetData(const nlohmann::json& row) {
    dataKey.Week = GetInt(row, "Week");
    dataKey.Day = GetInt(row, "Day");
    RewardType = GetText(row, "RewardType");
    Amount = GetInt(row, "Amount");
    Vip = GetInt(row, "Vip");
    Double = GetInt(row, "Double");
}

int DailyData::GrantAmount(int vipLevel) const {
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
