#include "src/core/TransformUtil.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace core {

engine::Transform* TransformUtil::FindChildRecursive(engine::Transform* transform, std::string_view name) {
    if (transform == nullptr) return nullptr;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i) {
        engine::Transform* const child = transform->GetChild(i);
        if (child == nullptr) continue;
        if (child->GetGameObject()->GetName() == name) return child;
        if (engine::Transform* const found = FindChildRecursive(child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* TransformUtil::FindChildRecursive(engine::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    engine::Transform* const found = FindChildRecursive(object->GetTransform(), name);
    return found == nullptr ? nullptr : found->GetGameObject();
}

float TransformUtil::ClampAngle(float angle, float min, float max) {
    if (!std::isfinite(angle)) return min;
    // Far from zero a float step is coarser than a turn, and the loops would never end.
    if (std::fabs(angle) > 360.0f * 1024.0f) angle = std::fmod(angle, 360.0f);
    while (angle < -360.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    // Checked in this order so that min > max cannot go wrong: below min gives min.
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

}  // namespace core
