#pragma once
// A polyline kept as state only: nothing draws, so game code sets it and tests read it back.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A polyline as state.
class LineRenderer : public Component {
    LS_COMPONENT(LineRenderer, Component)
public:
    /// The points of the line.
    std::vector<Vec3> positions;
    /// Points are in world space (else local to the object).
    bool useWorldSpace = true;
    /// Width at the first point.
    float startWidth = 0.1f;
    /// Width at the last point.
    float endWidth = 0.1f;

    /// Number of points.
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the point list (new points at the origin); negative counts read as 0.
    void SetPositionCount(int count);
    /// Sets point `index`; out of range warns and changes nothing.
    void SetPosition(int index, const Vec3& position);
    /// Point `index`; out of range warns and gives zero.
    Vec3 GetPosition(int index) const;
};

}  // namespace engine
