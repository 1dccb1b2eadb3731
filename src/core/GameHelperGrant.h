#pragma once
// Whether the grant dispatch can give an item id: the test a purchase makes before it spends,
// for the buyers that grant without spending; and the grant of several units of a pay item.

#include <string>

#include "src/core/ObtainMethodType.h"

namespace core {

class GameHelper;

/// True when a prop, fragment, skin, weapon or mercenary has `goodsId` (and a new record could
/// be numbered).
bool CanGrantItem(const GameHelper& helper, const std::string& goodsId);

/// Grants `units` of a pay item's rewards in one step: each counted good once as units × its
/// amount (held at the int maximum), weapons and mercenaries one record per unit; false
/// (logged) when no billing table holds the pay id.
bool GrantPayUnits(GameHelper& helper, const std::string& payId, ObtainMethodType2 obtainMethodType2, int units);

}  // namespace core
