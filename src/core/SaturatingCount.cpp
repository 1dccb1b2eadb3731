/*
 * Narrows a 64-bit sum to an int, pinning it at the nearer end of the range.
 */
#include "src/core/SaturatingCount.h"

#include <limits>
#include <string>

#include "engine/Log.h"

namespace core {

int ClampCount(long long value, std::string_view item) {
    constexpr long long kMax = std::numeric_limits<int>::max();
    constexpr long long kMin = std::numeric_limits<int>::min();
    if (value >= kMin && value <= kMax) return static_cast<int>(value);
    const long long held = value > kMax ? kMax : kMin;
    // For example, 2147483647 + 1 arrives as 2147483648, is logged, and returns as 2147483647.
    engine::Log::Warning("Count of " + std::string(item) + " would be " + std::to_string(value) + "; held at " +
                         std::to_string(held));
    return static_cast<int>(held);
}

}  // namespace core
