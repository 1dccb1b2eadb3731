#pragma once
// Moves its object's position from `from` to `to`, local to the parent unless `worldSpace`.
// Position values are not clamped, so overshooting eases (InBack) overshoot in space too.

#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

/// Tweens the object's position.
class PositionTween : public Tween {
    LS_COMPONENT(PositionTween, Tween)
public:
    /// Position at factor 0.
    Vec3 from;
    /// Position at factor 1.
    Vec3 to;
    /// Moves the world position instead of the local one.
    bool worldSpace = false;

    /// The start position (`from`).
    Vec3 From() const { return from; }
    /// The end position (`to`).
    Vec3 To() const { return to; }
    /// The object's current position in the tween's space.
    Vec3 Value() const;

protected:
    void Apply(float value, bool finished) override;
};

}  // namespace engine::ui
