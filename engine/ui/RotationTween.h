#pragma once
// Turns its object's local rotation between two sets of Euler angles (degrees). The angles
// are interpolated one by one, so from (0, 0, 0) to (0, 0, 360) makes a full turn.

#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

/// Tweens the object's local rotation.
class RotationTween : public Tween {
    LS_COMPONENT(RotationTween, Tween)
public:
    /// Local Euler angles at factor 0.
    Vec3 from;
    /// Local Euler angles at factor 1.
    Vec3 to;

    /// The start angles (`from`).
    Vec3 From() const { return from; }
    /// The end angles (`to`).
    Vec3 To() const { return to; }
    /// The Euler angles last applied (`from` before the first sample).
    Vec3 Value() const { return sampled_ ? value_ : from; }

protected:
    void Apply(float value, bool finished) override;

private:
    Vec3 value_;  // kept because read-back Euler angles fold into [0, 360)
    bool sampled_ = false;
};

}  // namespace engine::ui
