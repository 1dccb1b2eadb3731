#pragma once
// Stored counts (props, currencies, fragments, skins, experience, the free-income totals) are
// ints that never wrap: a sum past the int range is held at its end, with one warning naming
// the item, so a hostile or runaway grant cannot turn a balance negative.

#include <string_view>

namespace core {

/// `value` as a stored count: held at the int maximum (or minimum) instead of wrapping, with one
/// warning naming `item` when it is held.
int ClampCount(long long value, std::string_view item);

/// `stored + amount` as a stored count (ClampCount).
inline int AddCount(int stored, long long amount, std::string_view item) {
    return ClampCount(static_cast<long long>(stored) + amount, item);
}

}  // namespace core
