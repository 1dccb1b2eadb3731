#include "src/core/GlobalEventArgs.h"

#include <atomic>

namespace core {

int GlobalEventArgs::NextEventId() {
    // Constant-initialised, so classes that take their id during static start-up are safe too.
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

}  // namespace core
