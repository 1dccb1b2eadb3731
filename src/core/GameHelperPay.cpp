// The facade's pay items, recharge, VIP rank and month card counters.

#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"
#include "src/data/PayData.h"
#include "src/data/VipData.h"

namespace core {

// BillingDataDic holds a table for each config path, and each table maps a payId to its item. A
// missing table is logged, while a missing item gives null without a log, so callers must test the
// result.
std::shared_ptr<data::PayData> GameHelper::GetPayData(const std::string& payId, bool is3rdSdk) const {
    const std::string table = is3rdSdk ? dataArchiveLoader_->GetPayRootPath3rd() : dataArchiveLoader_->GetPayCfgRootPath1();
    const auto* items = BillingDataDic.Find(table);
    if (items == nullptr) {
        engine::Log::Error("获取付费配置错误！未找到配置文件：" + table + "/" + payId);
        return nullptr;
    }
    if (const auto* item = items->Find(payId)) return *item;
    return nullptr;
}

std::string GameHelper::CurrencyCodeByI18n() const { return CurrencyCodeByI18n(data::PayData::PayID17_Deluxe_Y12800); }

std::string GameHelper::CurrencyCodeByI18n(const std::string& payId) const {
    const auto pay = GetPayData(payId);
    return pay != nullptr ? pay->I18nPriceCurrencyCode : std::string();
}

std::string GameHelper::PricePrefixByI18n() const {
    const auto pay = GetPayData(data::PayData::PayID17_Deluxe_Y12800);
    return pay != nullptr ? pay->I18nPricePrefix : std::string();
}

// The price in micros is divided by 3299, so 6598 gives 2.0. A missing item gives the neutral 1,
// and a price of 0 gives 100000, so the result is not zero in either case.
float GameHelper::GetPriceRatio() const {
    const auto pay = GetPayData(data::PayData::PayID17_Deluxe_Y12800);
    if (pay == nullptr) return 1.0f;
    const float ratio = static_cast<float>(pay->I18nPriceAmountMicros) / 3299.0f;
    return ratio == 0.0f ? 100000.0f : ratio;
}

// Recharge grows by the full count, but the log and task "1004" get count / 100 with the remainder
// dropped: 650 adds 650 to the total and 6 to the task.
void GameHelper::OnRechargeSuccess(int count) {
    engine::Log::Warning("充值成功，个数：" + std::to_string(count / 100));
    if (count <= 0) return;
    if (!ArchiveLoaded(*this, "OnRechargeSuccess", ArchivePart::Vip, engine::LogLevel::Error,
                       ", the recharge of " + std::to_string(count) + " is not recorded"))
        return;
    // ArchiveLoaded was asked for the Vip part above, which is what allows this dereference
    // without another null test.
    archive::VipDataArchive& vip = *PlayerArchive->RoleVipData();
    // The total only grows: a sum past the int range stays at the top instead of turning negative.
    const std::int64_t total = static_cast<std::int64_t>(vip.Recharge) + count;
    vip.Recharge = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
    PlayerArchive->UpdateTaskInfo1("1004", count / 100);
    // The check runs after the new total is stored, so it already includes this recharge.
    if (vip.CanUpgrade()) OnVipUpgradeCallback();
}

// The row at index vipLevel is tried first, but its Level must match. If level 3 sits at index 2,
// the row at index 3 fails the test and the scan below finds the right one. An unknown level gives
// null.
std::shared_ptr<data::VipData> GameHelper::GetVipData(int vipLevel) const {
    // The sign is tested before the cast, because a negative level would turn into a huge unsigned
    // index.
    if (vipLevel >= 0 && static_cast<std::size_t>(vipLevel) < VipDataList.size()) {
        const auto& row = VipDataList[static_cast<std::size_t>(vipLevel)];
        if (row != nullptr && row->Level == vipLevel) return row;
    }
    for (const auto& row : VipDataList) {
        if (row != nullptr && row->Level == vipLevel) return row;
    }
    return nullptr;
}

// A missing archive or VIP record gives null without logging, so this can be asked before a save
// is loaded.
std::shared_ptr<data::VipData> GameHelper::GetRoleVipData() const {
    if (PlayerArchive == nullptr || PlayerArchive->RoleVipData() == nullptr) return nullptr;
    return GetVipData(PlayerArchive->RoleVipData()->Level);
}

void GameHelper::AddMonthCardPurchase() {
    if (!ArchiveLoaded(*this, "AddMonthCardPurchase", ArchivePart::MonthCard, engine::LogLevel::Error)) return;
    ++PlayerArchive->RoleMonthCardData()->RechargeCount;
    OnUpdatePayHistory();
}

// Both draw counters go up together, and the history update is called last so that it runs with
// the new values in place.
void GameHelper::AddMonthCardDraw() {
    if (!ArchiveLoaded(*this, "AddMonthCardDraw", ArchivePart::MonthCard, engine::LogLevel::Error)) return;
    archive::MonthCardDataArchive& card = *PlayerArchive->RoleMonthCardData();
    ++card.TodayDrawCount;
    ++card.DrawCount;
    OnUpdatePayHistory();
}

}  // namespace core
