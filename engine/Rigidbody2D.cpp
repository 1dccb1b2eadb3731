#include "engine/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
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

Rigidbody2D::~Rigidbody2D() {
    if (registeredIn_) registeredIn_->Unregister(this);
}

void Rigidbody2D::OnEnable() {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    if (!world) return;
    registeredIn_ = world;
    world->Register(this);
}

void Rigidbody2D::OnDisable() {
    if (registeredIn_) registeredIn_->Unregister(this);
    registeredIn_ = nullptr;
    pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ = Vec2::Zero();
}

void Rigidbody2D::AddForce(const Vec2& force, ForceMode mode) {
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

void Rigidbody2D::FixedStep(PhysicsWorld& world, float dt) {
    if (!isKinematic) {
        float m = mass;
        if (!(m > 0)) {
            if (!massWarned_) {
                Log::Warning("Rigidbody2D on '" + GetGameObject()->GetName() + "' has a mass of 0 or less; 1 is used.");
                massWarned_ = true;
            }
            m = 1.0f;
        }
        velocity += pendingForce_ / m * dt + pendingAcceleration_ * dt + pendingImpulse_ / m + pendingVelocityChange_;
        velocity += world.gravity2D * (gravityScale * dt);
    }
    pendingForce_ = pendingAcceleration_ = pendingImpulse_ = pendingVelocityChange_ = Vec2::Zero();

    Transform* tr = GetTransform();
    if (velocity.x != 0 || velocity.y != 0) tr->SetPosition(tr->GetPosition() + Vec3(velocity.x * dt, velocity.y * dt, 0.0f));
    if (angularVelocity != 0)
        tr->SetRotation(Quat::AngleAxis(angularVelocity * dt, Vec3::Forward()) * tr->GetRotation());
}

}  // namespace engine
