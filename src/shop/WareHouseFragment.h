#pragma once
// The warehouse's fragment page, as far as the main menu's badge asks it. No fragment can be
// exchanged yet.

namespace shop {

/// The fragment page of the warehouse.
class WareHouseFragment {
public:
    /// A fragment can be exchanged; never yet.
    static bool IsExchangeEnable() { return false; }
};

}  // namespace shop
