/*
 * Registers the line's fields under "engine.LineRenderer" and gives bounds-checked access to its
 * points, so a bad index logs a warning instead of touching memory outside the list.
 */
#include "engine/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(LineRenderer, "engine.LineRenderer") {
    t.Field("positions", &LineRenderer::positions);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
}

// Clamped before the cast, since -1 as std::size_t would ask for a huge size. Shrinking drops
// points from the end.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
    // Valid indexes run from 0 to PositionCount() - 1, so on an empty line even 0 is refused.
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: SetPosition index " + std::to_string(index) + " out of range (" +
                     std::to_string(PositionCount()) + " points).");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: GetPosition index " + std::to_string(index) + " out of range (" +
                     std::to_string(PositionCount()) + " points).");
        return Vec3::Zero();
    }
    return positions[static_cast<std::size_t>(index)];
}

}  // namespace engine
