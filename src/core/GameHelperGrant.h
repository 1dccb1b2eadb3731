#pragma once
// Whether the grant dispatch can give an item id: the test a purchase makes before it spends,
// for the buyers that grant without spending.

#include <string>

namespace core {

class GameHelper;

/// True when a prop, fragment, skin, weapon or mercenary has `goodsId` (and a new record could
/// be numbered).
bool CanGrantItem(const GameHelper& helper, const std::string& goodsId);

}  // namespace core
