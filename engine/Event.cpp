/*
 * Hands out process-wide unique ids, counting from 1 because 0 means none.
 */
#include "engine/Event.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextConnectionId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace engine::detail
