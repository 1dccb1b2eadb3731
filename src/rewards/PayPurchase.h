#pragma once
// The purchase steps every buyer of a pay item follows (shop pages, purchase dialogs, posters,
// daily gifts): make the pay id pending, ask the host bridge to pay, accept only the result of
// the pending id, and grant it the one way. The busy test (IsPaying) and its log line stay
// with each buyer; the buyer subscribes to the bridge's OnPayStateChanged itself and passes each
// result to Accept.
//
// Rules:
// - The result arrives before CallPay returns. When none came for the pending id (too few hot
//   diamonds, a refused request, no bridge), Buy clears it: no pending id outlives its request,
//   so a later purchase of the same pay id by another buyer cannot be granted here too.

#include <string>

#include "src/core/ObtainMethodType.h"
#include "src/platform/PayResType.h"
#include "src/rewards/VarString.h"

namespace rewards {

/// One buyer's purchase of pay items.
class PayPurchase {
public:
    /// Makes `payId` pending and calls CallPay(payId, isExtPay); false when there is no bridge.
    bool Buy(const std::string& payId, bool isExtPay = false);
    /// The bridge's result: true only for the pending id with `Succ` (the pending id is
    /// cleared by any result for it).
    bool Accept(const std::string& payId, platform::PayResType result) { return pending_.PayResValid5(payId, result); }
    /// The grant of an accepted pay id: its rewards, then its purchase history. `units` of it are
    /// granted in one step: each counted good once as units × its amount, weapons and
    /// mercenaries one record per unit, the history once and the month card's purchases by units.
    static void Grant(const std::string& payId, core::ObtainMethodType2 reason, int units = 1);

    /// The pending pay id.
    VarString& Pending() { return pending_; }
    const VarString& Pending() const { return pending_; }

private:
    VarString pending_;
};

}  // namespace rewards
