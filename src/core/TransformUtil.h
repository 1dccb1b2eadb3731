#pragma once
// A depth-first child search by name and an angle clamp.

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace core {

/// Transform helpers.
class TransformUtil {
public:
    /// The first descendant named exactly `name`, depth first: each child, then that child's
    /// subtree, before the next child; inactive ones included, `transform` itself not compared.
    static engine::Transform* FindChildRecursive(engine::Transform* transform, std::string_view name);
    /// The object of FindChildRecursive on `object`'s transform, or null.
    static engine::GameObject* FindChildRecursive(engine::GameObject* object, std::string_view name);
    /// `angle` brought into [-360, 360] by whole turns, then clamped to [min, max]; a NaN or
    /// infinite angle gives `min`.
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace core
