/*
 * Exposes the tween's fields to data and moves the object by writing its transform; Apply() writes
 * and Value() reads in the space chosen by `worldSpace`.
 */
#include "engine/ui/PositionTween.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(PositionTween, "engine.ui.PositionTween") {
    t.Field("from", &PositionTween::from);
    t.Field("to", &PositionTween::to);
    t.Field("worldSpace", &PositionTween::worldSpace);
}

Vec3 PositionTween::Value() const {
    const Transform* tr = GetTransform();
    return worldSpace ? tr->GetPosition() : tr->GetLocalPosition();
}

void PositionTween::Apply(float value, bool /*finished*/) {
    // With x from 0 to 100, a factor of -0.1 gives -10.
    const Vec3 p = Vec3::LerpUnclamped(from, to, value);
    Transform* tr = GetTransform();
    if (worldSpace)
        tr->SetPosition(p);
    else
        tr->SetLocalPosition(p);
}

}  // namespace engine::ui
