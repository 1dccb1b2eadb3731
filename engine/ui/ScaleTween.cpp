/*
 * Writes the interpolated scale to the transform and reads it back from there, so Value() also
 * shows scale changes made outside the tween.
 */
#include "engine/ui/ScaleTween.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(ScaleTween, "engine.ui.ScaleTween") {
    t.Field("from", &ScaleTween::from);
    t.Field("to", &ScaleTween::to);
}

Vec3 ScaleTween::Value() const { return GetTransform()->GetLocalScale(); }

void ScaleTween::Apply(float value, bool /*finished*/) {
    GetTransform()->SetLocalScale(Vec3::LerpUnclamped(from, to, value));
}

}  // namespace engine::ui
