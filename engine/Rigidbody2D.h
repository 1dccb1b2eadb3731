#pragma once
// A 2D body for interface objects (flying damage numbers and the like): it moves its transform
// in the XY plane and turns it about Z, stepped by the physics world after each fixed-update
// pass (phase 6) with the fixed delta. It has no collisions.
//
// Rules:
// - A dynamic body applies the forces added since the last step (ForceMode as in 3D), then
//   gravityScale × the world's 2D gravity (default (0, -9.81)), then moves by velocity × dt.
// - A kinematic body ignores forces and gravity but still moves by its velocity.
// - angularVelocity is in degrees per second; positive turns +X toward +Y.
// Defaults: mass 1, gravity scale 1, dynamic, at rest.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rigidbody.h"

namespace engine {

class PhysicsWorld;

/// A body moved in the XY plane by velocity, forces and 2D gravity.
class Rigidbody2D : public Component {
    LS_COMPONENT(Rigidbody2D, Component)
public:
    /// Leaves the physics world if it is still in it.
    ~Rigidbody2D() override;

    /// Mass for Force and Impulse; a mass of 0 or less is taken as 1 with a warning.
    float mass = 1.0f;
    /// Multiplies the world's 2D gravity (0: no gravity).
    float gravityScale = 1.0f;
    /// Moves by its velocity only: no forces, no gravity.
    bool isKinematic = false;
    /// Velocity in units per second.
    Vec2 velocity;
    /// Turn about Z in degrees per second.
    float angularVelocity = 0.0f;

    /// Queues a force applied once at the next physics step (dynamic bodies only).
    void AddForce(const Vec2& force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void FixedStep(PhysicsWorld& world, float dt);

    PhysicsWorld* registeredIn_ = nullptr;
    BodyForces<Vec2> pending_;
    bool massWarned_ = false;
};

}  // namespace engine
