#include "src/core/Localize.h"

namespace core {

// Replaced by the game's text lookup once the localization component is in.
std::string Localize(const std::string& key) { return key; }

}  // namespace core
