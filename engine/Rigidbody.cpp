#include "engine/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/PhysicsBody.h"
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

// What one step of a body meets: the body's colliders as spheres, the colliders they may hit,
// and the contacts it had before the step.
struct StepScene {
    PhysicsWorld& world;
    const std::vector<Handle<Collider>>& contacts;
    std::vector<BodySphere> spheres;
    std::vector<Collider*> targets;

    bool PairOn(const BodySphere& s, const Collider* c) const {
        return world.LayersCollide(s.layer, c->GetGameObject()->GetLayer());
    }
    bool Touched(const Collider* c) const {
        return std::any_of(contacts.begin(), contacts.end(), [c](const Handle<Collider>& h) { return h.Get() == c; });
    }

    // Contacts begun without motion: the body was placed onto something, or it onto the body.
    std::vector<NewContact> RestingContacts() const {
        std::vector<NewContact> begun;
        for (Collider* c : targets) {
            if (Touched(c)) continue;
            for (const BodySphere& s : spheres) {
                if (!PairOn(s, c)) continue;
                const SurfaceHit h = c->ClosestSurface(s.center);
                if (h.distance <= s.radius + kTouch) {
                    begun.push_back({c, h.point, h.normal});
                    break;
                }
            }
        }
        return begun;
    }

    // The first surface the spheres, already `moved`, meet along `remaining`; null for none.
    Collider* FirstHit(const Vec3& moved, const Vec3& remaining, SurfaceHit& best) const {
        Collider* first = nullptr;
        best.distance = std::numeric_limits<float>::infinity();
        for (Collider* c : targets) {
            for (const BodySphere& s : spheres) {
                if (!PairOn(s, c)) continue;
                const auto h = c->SweepSphere(s.center + moved, s.radius, remaining);
                if (h && h->distance < best.distance) {
                    best = *h;
                    first = c;
                }
            }
        }
        return first;
    }

    // Sweeps velocity × dt, sliding along surfaces already touched; a new contact stops the
    // body and is added to `begun`. The motion made.
    Vec3 Sweep(Vec3& velocity, float dt, std::vector<NewContact>& begun) const {
        Vec3 moved;
        Vec3 remaining = velocity * dt;
        for (int slide = 0; slide < kMaxSlides && remaining.SqrMagnitude() > 1e-12f; ++slide) {
            SurfaceHit best;
            Collider* first = FirstHit(moved, remaining, best);
            if (!first) {
                moved += remaining;
                break;
            }
            const float length = remaining.Magnitude();
            const Vec3 dir = remaining / length;
            moved += dir * best.distance;
            if (!Touched(first)) {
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
        return moved;
    }

    // The earlier contacts still within the contact offset after `moved`, then the new ones.
    std::vector<Handle<Collider>> ContactsAfter(const Vec3& moved, const std::vector<NewContact>& begun) const {
        std::vector<Handle<Collider>> now;
        for (const auto& h : contacts) {
            const Collider* c = h.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            const bool still = std::any_of(spheres.begin(), spheres.end(), [&](const BodySphere& s) {
                return PairOn(s, c) && c->ClosestSurface(s.center + moved).distance <= s.radius + kContactOffset;
            });
            if (still) now.push_back(h);
        }
        for (const NewContact& b : begun) now.push_back(b.other);
        return now;
    }
};

}  // namespace

Rigidbody::~Rigidbody() { physicsbody::Leave(this, registeredIn_); }

void Rigidbody::OnEnable() { physicsbody::Join(this, registeredIn_); }

void Rigidbody::OnDisable() {
    physicsbody::Leave(this, registeredIn_);
    ClearState();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) { pending_.Add(force, mode); }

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
    pending_.Clear();
    contacts_.clear();
}

float Rigidbody::EffectiveMass() { return physicsbody::StepMass(mass, massWarned_, "Rigidbody", *GetGameObject()); }

void Rigidbody::FixedStep(PhysicsWorld& world, float dt) {
    if (isKinematic) {
        ClearState();
        return;
    }
    velocity += pending_.Take(EffectiveMass(), dt);
    if (useGravity) velocity += world.gravity * dt;

    StepScene scene{world, contacts_, {}, {}};
    for (Collider* c : GetBodyColliders()) {
        BodySphere s;
        c->GetBoundingSphere(s.center, s.radius);
        s.layer = c->GetGameObject()->GetLayer();
        scene.spheres.push_back(s);
    }
    if (!scene.spheres.empty())
        for (Collider* c : world.Colliders())
            if (c->IsActiveAndEnabled() && c->GetComponentInParent<Rigidbody>() != this) scene.targets.push_back(c);

    std::vector<NewContact> begun = scene.RestingContacts();
    Vec3 moved;
    if (!begun.empty())
        velocity = Vec3::Zero();
    else
        moved = scene.Sweep(velocity, dt, begun);

    Transform* tr = GetTransform();
    if (moved.SqrMagnitude() > 0) tr->SetPosition(tr->GetPosition() + moved);
    if (const float speed = angularVelocity.Magnitude(); speed > 0)
        tr->SetRotation(Quat::AngleAxis(speed * dt, angularVelocity) * tr->GetRotation());

    contacts_ = scene.ContactsAfter(moved, begun);

    for (const NewContact& b : begun) {
        Collider* other = b.other.Get();
        if (!other || !IsActiveAndEnabled()) break;
        PhysicsWorld::SendCollisionEnter(GetGameObject(), Collision{other, other->GetGameObject(), b.point, b.normal});
    }
}

}  // namespace engine
