#pragma once
// Float-to-integer rounding for the table formulas, safe at the edges.

#include <cmath>
#include <limits>

namespace data {

/// The greatest integer not above `value`, held to the int range; NaN gives 0.
inline int FloorToInt(float value) {
    if (std::isnan(value)) return 0;
    const double f = std::floor(static_cast<double>(value));
    if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

}  // namespace data
