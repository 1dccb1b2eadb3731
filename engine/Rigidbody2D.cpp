/*
 * Integrates a body in the XY plane: each step updates the velocity first, then moves and turns
 * the transform with the new value. Enabling joins the physics world, disabling or destruction
 * leaves it, and registeredIn_ is the shared record for both. Forces wait in pending_ between
 * steps.
 */
#include "engine/Rigidbody2D.h"

#include "engine/PhysicsBody.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(Rigidbody2D, "engine.Rigidbody2D") {
    t.Field("mass", &Rigidbody2D::mass);
    t.Field("gravityScale", &Rigidbody2D::gravityScale);
    t.Field("isKinematic", &Rigidbody2D::isKinematic);
    t.Field("velocity", &Rigidbody2D::velocity);
    t.Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

Rigidbody2D::~Rigidbody2D() { physicsbody::Leave(this, registeredIn_); }

void Rigidbody2D::OnEnable() { physicsbody::Join(this, registeredIn_); }

void Rigidbody2D::OnDisable() {
    physicsbody::Leave(this, registeredIn_);
    pending_.Clear();
}

void Rigidbody2D::AddForce(const Vec2& force, ForceMode mode) { pending_.Add(force, mode); }

void Rigidbody2D::FixedStep(PhysicsWorld& world, float dt) {
    if (!isKinematic) {
        velocity += pending_.Take(physicsbody::StepMass(mass, massWarned_, "Rigidbody2D", *GetGameObject()), dt);
        velocity += world.gravity2D * (gravityScale * dt);
    }
    // A kinematic body skips Take, so its queue is emptied here; otherwise old forces would all
    // act in the first step after isKinematic is switched off.
    pending_.Clear();

    Transform* tr = GetTransform();
    if (velocity.x != 0 || velocity.y != 0) tr->SetPosition(tr->GetPosition() + Vec3(velocity.x * dt, velocity.y * dt, 0.0f));
    if (angularVelocity != 0)
        tr->SetRotation(Quat::AngleAxis(angularVelocity * dt, Vec3::Forward()) * tr->GetRotation());
}

}  // namespace engine
