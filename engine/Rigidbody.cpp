#include "engine/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "engine/EnumRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

LS_REGISTER_COMPONENT(Rigidbody, "engine.Rigidbody") {
    t.Field("mass", &Rigidbody::mass);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Field("isKinematic", &Rigidbody::isKinematic);
    t.Field("velocity", &Rigidbody::velocity);
    t.Field("angularVelocity", &Rigidbody::angularVelocity);
}

namespace {

// Gap under which a sphere touches a surface (float noise after stopping at a contact).
constexpr float kTouch = 1e-4f;
// A contact lasts until the gap grows beyond this, so resting bodies do not flicker.
constexpr float kContactOffset = 0.01f;
// Slides along surfaces already touched within one step.
constexpr int kMaxSlides = 4;

struct BodySphere {
    Vec3 center;
    float radius = 0;
    int layer = 0;
};

struct NewContact {
    Handle<Collider> other;
    Vec3 point;
    Vec3 normal;
};

}  // namespace

Rigidbody::~Rigidbody() {
    if (registeredIn_) registeredIn_->Unregister(this);
}

void Rigidbody::OnEnable() {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    if (!world) return;
    registeredIn_ = world;
    world->Register(this);
}

void Rigidbody::OnDisable() {
    if (registeredIn_) registeredIn_->Unregister(this);
    registeredIn_ = nullptr;
    ClearState();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

std::vector<Collider*> Rigidbody::GetBodyColliders() const {
    std::vector<Collider*> out;
    for (Collider* c : GetGameObject()->GetComponentsInChildren<Collider>(false))
        if (c->IsEnabled() && c->GetComponentInParent<Rigidbody>() == this) out.push_back(c);
    return out;
}

std::vector<Collider*> Rigidbody::GetContacts() const {
    std::vector<Collider*> out;
    for (const auto& h : contacts_)
        if (Collider* c = h.Get()) out.push_back(c);
    return out;
}

void Rigidbody::ClearState() {
    pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ = Vec3::Zero();
    contacts_.clear();
}

float Rigidbody::EffectiveMass() {
    if (mass > 0) return mass;
    if (!massWarned_) {
        Log::Warning("Rigidbody on '" + GetGameObject()->GetName() + "' has a mass of 0 or less; 1 is used.");
        massWarned_ = true;
    }
    return 1.0f;
}

void Rigidbody::FixedStep(PhysicsWorld& world, float dt) {
    if (isKinematic) {
        ClearState();
        return;
    }
    const float m = EffectiveMass();
    velocity += pendingForce_ / m * dt + pendingAcceleration_ * dt + pendingImpulse_ / m + pendingVelocityChange_;
    pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ = Vec3::Zero();
    if (useGravity) velocity += world.gravity * dt;

    std::vector<BodySphere> spheres;
    for (Collider* c : GetBodyColliders()) {
        BodySphere s;
        c->GetBoundingSphere(s.center, s.radius);
        s.layer = c->GetGameObject()->GetLayer();
        spheres.push_back(s);
    }
    std::vector<Collider*> targets;
    if (!spheres.empty())
        for (Collider* c : world.Colliders())
            if (c->IsActiveAndEnabled() && c->GetComponentInParent<Rigidbody>() != this) targets.push_back(c);

    auto pairOn = [&world](const BodySphere& s, const Collider* c) {
        return world.LayersCollide(s.layer, c->GetGameObject()->GetLayer());
    };
    auto touched = [this](const Collider* c) {
        return std::any_of(contacts_.begin(), contacts_.end(), [c](const Handle<Collider>& h) { return h.Get() == c; });
    };

    std::vector<NewContact> begun;
    // Contacts begun without motion: the body was placed onto something, or it onto the body.
    for (Collider* c : targets) {
        if (touched(c)) continue;
        for (const BodySphere& s : spheres) {
            if (!pairOn(s, c)) continue;
            const SurfaceHit h = c->ClosestSurface(s.center);
            if (h.distance <= s.radius + kTouch) {
                begun.push_back({c, h.point, h.normal});
                break;
            }
        }
    }

    Vec3 moved;
    if (!begun.empty()) {
        velocity = Vec3::Zero();
    } else {
        Vec3 remaining = velocity * dt;
        for (int slide = 0; slide < kMaxSlides && remaining.SqrMagnitude() > 1e-12f; ++slide) {
            Collider* first = nullptr;
            SurfaceHit best;
            best.distance = std::numeric_limits<float>::infinity();
            for (Collider* c : targets) {
                for (const BodySphere& s : spheres) {
                    if (!pairOn(s, c)) continue;
                    const auto h = c->SweepSphere(s.center + moved, s.radius, remaining);
                    if (h && h->distance < best.distance) {
                        best = *h;
                        first = c;
                    }
                }
            }
            if (!first) {
                moved += remaining;
                break;
            }
            const float length = remaining.Magnitude();
            const Vec3 dir = remaining / length;
            moved += dir * best.distance;
            if (!touched(first)) {
                velocity = Vec3::Zero();
                begun.push_back({first, best.point, best.normal});
                break;
            }
            // A surface already touched: keep the motion along it, drop the part into it.
            Vec3 rest = dir * (length - best.distance);
            if (const float into = Vec3::Dot(rest, best.normal); into < 0) rest -= best.normal * into;
            if (const float into = Vec3::Dot(velocity, best.normal); into < 0) velocity -= best.normal * into;
            remaining = rest;
        }
    }

    Transform* tr = GetTransform();
    if (moved.SqrMagnitude() > 0) tr->SetPosition(tr->GetPosition() + moved);
    if (const float speed = angularVelocity.Magnitude(); speed > 0)
        tr->SetRotation(Quat::AngleAxis(speed * dt, angularVelocity) * tr->GetRotation());

    std::vector<Handle<Collider>> now;
    for (const auto& h : contacts_) {
        const Collider* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        const bool still = std::any_of(spheres.begin(), spheres.end(), [&](const BodySphere& s) {
            return pairOn(s, c) && c->ClosestSurface(s.center + moved).distance <= s.radius + kContactOffset;
        });
        if (still) now.push_back(h);
    }
    for (const NewContact& b : begun) now.push_back(b.other);
    contacts_ = std::move(now);

    for (const NewContact& b : begun) {
        Collider* other = b.other.Get();
        if (!other || !IsActiveAndEnabled()) break;
        PhysicsWorld::SendCollisionEnter(GetGameObject(), Collision{other, other->GetGameObject(), b.point, b.normal});
    }
}

}  // namespace engine
