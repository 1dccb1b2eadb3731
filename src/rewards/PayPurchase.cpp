/*
 * Runs one purchase from request to grant: Buy holds the pay id while the bridge works, and Grant
 * hands out the goods and then records the history.
 */
#include "src/rewards/PayPurchase.h"

#include "engine/Log.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/core/GameHelperGrant.h"
#include "src/core/SaturatingCount.h"
#include "src/data/PayData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

bool PayPurchase::Buy(const std::string& payId, bool isExtPay) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    if (bridge == nullptr) {
        engine::Log::Warning("No host bridge: the purchase of " + payId + " is not started.");
        return false;
    }
    // Set before CallPay, because the result comes back inside that call and is compared with this
    // id.
    pending_.SetValue(payId);
    bridge->CallPay(payId, isExtPay);
    // A different id found here is left alone. True means only that payment was requested.
    if (pending_.Value() == payId) pending_.Reset();
    return true;
}

void PayPurchase::Grant(const std::string& payId, core::ObtainMethodType2 reason, int units) {
    if (units <= 0) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    core::GrantPayUnits(helper, payId, reason, units);
    // The history below counts one month card; every further unit is one more purchase.
    if (units > 1 && payId == data::PayData::PayID7_MonthCard_Y3000 &&
        core::ArchiveLoaded(helper, "PayPurchase::Grant", core::ArchivePart::MonthCard, engine::LogLevel::Error)) {
        archive::MonthCardDataArchive& card = *helper.PlayerArchive->RoleMonthCardData();
        // With 3 units this adds 2.
        card.RechargeCount = core::AddCount(card.RechargeCount, units - 1, "RechargeCount");
    }
    SmartPosterItem::UpdatePayHistory(payId);
}

}  // namespace rewards
