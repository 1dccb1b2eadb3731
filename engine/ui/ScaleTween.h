#pragma once
// Scales its object's local scale from `from` to `to` (unclamped, so InBack overshoots).

#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

/// Tweens the object's local scale.
class ScaleTween : public Tween {
    LS_COMPONENT(ScaleTween, Tween)
public:
    /// Local scale at factor 0.
    Vec3 from = Vec3::One();
    /// Local scale at factor 1.
    Vec3 to = Vec3::One();

    /// The start scale (`from`).
    Vec3 From() const { return from; }
    /// The end scale (`to`).
    Vec3 To() const { return to; }
    /// The object's current local scale.
    Vec3 Value() const;

protected:
    void Apply(float value, bool finished) override;
};

}  // namespace engine::ui
