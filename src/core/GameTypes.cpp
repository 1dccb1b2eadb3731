#include "src/core/GameTypes.h"

namespace core {

void RegisterGameTypes() {
    // Game components register themselves next to their declarations; nothing to add yet.
}

}  // namespace core
