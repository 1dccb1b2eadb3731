/*
 * Registers the component's fields by name and reports aiming only while it is active and both
 * handles resolve.
 */
#include "engine/AimIK.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(AimIK, "engine.AimIK") {
    t.Field("bone", &AimIK::bone);
    t.Field("target", &AimIK::target);
    t.Field("weight", &AimIK::weight);
}

bool AimIK::IsAiming() const { return IsActiveAndEnabled() && bone.Get() && target.Get(); }

}  // namespace engine
