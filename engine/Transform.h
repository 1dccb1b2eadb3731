#pragma once
// Position, rotation and scale of a game object, local to its parent.
//
// Rules:
// - World position = the parent's T·R·S matrix × the local position (negative scale allowed);
//   world rotation = the parent's world rotation × the local rotation. Setting a world value
//   solves for the local one.
// - Lossy scale is the product of the local scales up the chain (rotation is not taken into
//   account, so it is exact for unrotated or uniformly scaled parents).
// - Quaternions are normalised when set; Euler angles read in [0, 360).

#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// The placement of a game object.
class Transform final : public Component {
    LS_COMPONENT(Transform, Component)
public:
    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        NoteChange();
    }
    Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q.Normalized();
        NoteChange();
    }
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        NoteChange();
    }
    Vec3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vec3& e) {
        localRotation_ = Quat::Euler(e);
        NoteChange();
    }

    /// World position.
    Vec3 GetPosition() const;
    void SetPosition(const Vec3& p);
    /// World rotation.
    Quat GetRotation() const;
    void SetRotation(const Quat& q);
    Vec3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    /// Product of the local scales up to the root.
    Vec3 GetLossyScale() const;
    /// Sets position and rotation in world space at once.
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    /// The world directions of local +Z, +X and +Y.
    Vec3 Forward() const { return GetRotation() * Vec3::Forward(); }
    Vec3 Right() const { return GetRotation() * Vec3::Right(); }
    Vec3 Up() const { return GetRotation() * Vec3::Up(); }
    /// Turns so that Forward() points along `forward`.
    void SetForward(const Vec3& forward);

    /// Turns forward toward `target`, keeping `worldUp` up.
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3::Up());
    /// Moves by `delta`, in world space or along the own axes.
    void Translate(const Vec3& delta, bool relativeToSelf = true);
    /// Turns by Euler angles, about the own axes or the world's.
    void Rotate(const Vec3& euler, bool relativeToSelf = true);

    /// Local point → world point.
    Vec3 TransformPoint(const Vec3& p) const;
    /// World point → local point.
    Vec3 InverseTransformPoint(const Vec3& p) const;
    /// Local direction → world direction (rotation only).
    Vec3 TransformDirection(const Vec3& d) const { return GetRotation() * d; }
    /// World direction → local direction (rotation only).
    Vec3 InverseTransformDirection(const Vec3& d) const { return GetRotation().Inverse() * d; }
    /// Local vector → world vector (rotation and scale).
    Vec3 TransformVector(const Vec3& v) const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    /// The parent's transform, or nullptr at a root.
    Transform* GetParent() const;
    /// Reparents the object (see GameObject::SetParent).
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const;
    /// The child's transform at `index`, or nullptr.
    Transform* GetChild(std::size_t index) const;
    /// A child by name or path, inactive ones included.
    Transform* Find(std::string_view nameOrPath) const;

    /// Counts every change to any transform or to the hierarchy, over all objects: unchanged, no
    /// world placement has moved (the physics checks it before looking at any one collider).
    static std::uint64_t ChangeCount() { return changes_.load(std::memory_order_relaxed); }
    /// Changes whenever this transform's world placement may have changed: a change to its own
    /// position, rotation or scale, to an ancestor's, or to its place in the hierarchy. Equal
    /// values mean an unchanged placement (caches of world shapes key on it).
    std::uint64_t WorldVersion() const;
    /// Marks this transform changed (the setters and reparenting call it); bumps ChangeCount.
    void NoteChange() { stamp_ = changes_.fetch_add(1, std::memory_order_relaxed) + 1; }

private:
    inline static std::atomic<std::uint64_t> changes_{0};

    // ChangeCount just after this transform's last own change. The world version is the
    // largest stamp up the chain: any change up there is newer than every stamp before it.
    std::uint64_t stamp_ = 0;
    // The world version as last worked out, good while ChangeCount stays what it was then: the
    // interface's and the physics' passes ask every transform of a deep tree, and nothing
    // moves while they ask.
    mutable std::uint64_t version_ = 0;
    mutable std::uint64_t versionSeen_ = ~std::uint64_t{0};
    // The world values last worked out, good while the world version stays what it was then:
    // interfaces and roles read world places many times a frame, each a walk up the chain.
    struct WorldCache {
        std::uint64_t version = 0;
        bool known = false, matrix = false, inverse = false, rotation = false, scale = false;
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        Quat rotationValue;
        Vec3 scaleValue;
    };
    WorldCache& Cache() const;
    mutable WorldCache cache_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
