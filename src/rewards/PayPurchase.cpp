#include "src/rewards/PayPurchase.h"

#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

bool PayPurchase::Buy(const std::string& payId, bool isExtPay) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    if (bridge == nullptr) {
        engine::Log::Warning("No host bridge: the purchase of " + payId + " is not started.");
        return false;
    }
    pending_.SetValue(payId);
    bridge->CallPay(payId, isExtPay);
    if (pending_.Value() == payId) pending_.Reset();
    return true;
}

void PayPurchase::Grant(const std::string& payId, core::ObtainMethodType2 reason) {
    core::GameHelper::Instance().GrantPayRewards(payId, reason);
    SmartPosterItem::UpdatePayHistory(payId);
}

}  // namespace rewards
