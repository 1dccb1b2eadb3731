#pragma once
// Numbers as a player reads them on the screen.

#include <string>

namespace core {

/// A decimal with at most two places, trailing zeros and a bare point dropped: 5.254237 -> "5.25", 3.0 -> "3".
std::string DisplayDecimal(double value);

}  // namespace core
