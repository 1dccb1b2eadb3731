/*
 * Converts between local and world placement, while GameObject keeps the hierarchy itself. Only
 * local values are the source of truth: world getters combine them with the parent's, and world
 * setters solve for them through the parent's inverse. Setters end in NoteChange, whose new stamp
 * changes the WorldVersion of this transform and its descendants, so Cache() drops their derived
 * values at the next read.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(Transform, "engine.Transform") {}

Transform* Transform::GetParent() const {
    GameObject* p = GetGameObject()->GetParent();
    return p ? p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GetGameObject()->SetParent(parent ? parent->GetGameObject() : nullptr, keepWorld);
}

std::size_t Transform::ChildCount() const { return GetGameObject()->ChildCount(); }

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* c = GetGameObject()->GetChild(index);
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    GameObject* c = GetGameObject()->FindChild(nameOrPath);
    return c ? c->GetTransform() : nullptr;
}

// Takes the largest stamp from here to the root: with own stamp 3, parent 9 and root 5 the version
// is 9, and a later change to the root stamps at least 10, which all three then report.
std::uint64_t Transform::WorldVersion() const {
    const std::uint64_t now = ChangeCount();
    if (versionSeen_ == now) return version_;
    // Up the chain to the first transform whose version is known as things stand.
    std::uint64_t version = stamp_;
    for (const GameObject* o = GetGameObject()->GetParent(); o; o = o->GetParent()) {
        const Transform* t = o->GetTransform();
        // This ancestor's version already covers everything above it, so the walk can stop.
        if (t->versionSeen_ == now) {
            version = std::max(version, t->version_);
            break;
        }
        version = std::max(version, t->stamp_);
    }
    version_ = version;
    versionSeen_ = now;
    return version;
}

Transform::WorldCache& Transform::Cache() const {
    const std::uint64_t version = WorldVersion();
    if (!cache_.known || cache_.version != version) {
        cache_.version = version;
        cache_.known = true;
        // The flags fall together, but each value is worked out again only when asked for.
        cache_.matrix = cache_.inverse = cache_.rotation = cache_.scale = false;
    }
    return cache_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    WorldCache& cache = Cache();
    if (!cache.matrix) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        const Transform* p = GetParent();
        // The recursion fills the ancestors' caches on the way, so a sibling read next needs just
        // one multiplication.
        cache.localToWorld = p ? p->LocalToWorldMatrix() * local : local;
        cache.matrix = true;
    }
    return cache.localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    WorldCache& cache = Cache();
    if (!cache.inverse) {
        cache.worldToLocal = LocalToWorldMatrix().Inverse();
        cache.inverse = true;
    }
    return cache.worldToLocal;
}

Vec3 Transform::GetPosition() const {
    const Transform* p = GetParent();
    return p ? p->LocalToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& pos) {
    const Transform* p = GetParent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    localPosition_ = p ? p->WorldToLocalMatrix().MultiplyPoint(pos) : pos;
    NoteChange();
}

Quat Transform::GetRotation() const {
    const Transform* p = GetParent();
    if (!p) return localRotation_;
    WorldCache& cache = Cache();
    if (!cache.rotation) {
        cache.rotationValue = (p->GetRotation() * localRotation_).Normalized();
        cache.rotation = true;
    }
    return cache.rotationValue;
}

void Transform::SetRotation(const Quat& q) {
    const Transform* p = GetParent();
    // The parent's inverse goes on the left because GetRotation multiplies the parent's rotation
    // in on that side.
    localRotation_ = p ? (p->GetRotation().Inverse() * q.Normalized()).Normalized() : q.Normalized();
    NoteChange();
}

void Transform::SetPositionAndRotation(const Vec3& pos, const Quat& q) {
    // Each setter solves against the parent alone, so neither depends on what the other wrote.
    SetPosition(pos);
    SetRotation(q);
}

Vec3 Transform::GetLossyScale() const {
    const Transform* p = GetParent();
    if (!p) return localScale_;
    WorldCache& cache = Cache();
    if (!cache.scale) {
        cache.scaleValue = Vec3::Scale(p->GetLossyScale(), localScale_);
        cache.scale = true;
    }
    return cache.scaleValue;
}

void Transform::SetForward(const Vec3& forward) { SetRotation(Quat::LookRotation(forward)); }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - GetPosition();
    // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::Translate(const Vec3& delta, bool relativeToSelf) {
    // A delta along the own axes is rotated but not scaled: (0, 0, 1) moves one world unit even at
    // scale 5.
    SetPosition(GetPosition() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& euler, bool relativeToSelf) {
    const Quat r = Quat::Euler(euler);
    // Multiplying on the right turns about the own axes, on the left about the world's.
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * GetRotation());
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return LocalToWorldMatrix().MultiplyPoint(p); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return WorldToLocalMatrix().MultiplyPoint(p); }

Vec3 Transform::TransformVector(const Vec3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

}  // namespace engine
