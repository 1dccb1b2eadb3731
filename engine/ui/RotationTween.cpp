/*
 * Interpolates the angles, keeps the exact result for Value() and writes it to the transform as
 * local rotation.
 */
#include "engine/ui/RotationTween.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(RotationTween, "engine.ui.RotationTween") {
    t.Field("from", &RotationTween::from);
    t.Field("to", &RotationTween::to);
}

void RotationTween::Apply(float value, bool /*finished*/) {
    value_ = Vec3::LerpUnclamped(from, to, value);
    // From now on Value() returns the stored angles.
    sampled_ = true;
    GetTransform()->SetLocalEulerAngles(value_);
}

}  // namespace engine::ui
