/*
 * Rounds to at most two decimals through the engine's text formatter.
 */
#include "src/core/DisplayNumber.h"

#include "engine/Text.h"

namespace core {

std::string DisplayDecimal(double value) { return engine::Format("{0:0.##}", value); }

}  // namespace core
