#pragma once
// A small rigidbody integrator with swept contacts, stepped by the physics world after each
// fixed-update pass (phase 6) with the fixed delta; nothing runs at time scale 0.
//
// Step of a body that is enabled, active and not kinematic:
// 1. Forces added since the last step apply (see ForceMode), then gravity when useGravity.
// 2. Contacts begun without motion (the transform set directly, or another collider moved
//    onto the body) are found by overlap at the current position.
// 3. Otherwise the body's colliders are swept along velocity × dt against the enabled colliders
//    whose layer pair collides (PhysicsWorld). For the sweep each of the body's colliders is
//    taken as its bounding sphere (exact for spheres; boxes and capsules are rounder than
//    they are). Colliders on the body's object and its children belong to the body, unless a
//    child has a rigidbody of its own.
// 4. On a new contact the body stops touching it, its velocity becomes zero, and
//    OnCollisionEnter goes once to every component of its object (enabled or not), with the
//    first contact point. A surface it already touches is not a new contact: the body slides
//    along it, losing the velocity into it, and the contact ends once the gap exceeds 0.01.
// 5. The rotation turns by angularVelocity × dt.
// A kinematic body never moves on its own and drops pending forces and contacts. Other bodies
// are obstacles at their current place; only the moving body gets the event.
// Defaults: mass 1, gravity on, not kinematic, at rest.

#include <vector>

#include "engine/BodyForces.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class PhysicsWorld;

/// A contact that began, as OnCollisionEnter receives it.
struct Collision {
    /// The collider touched.
    Handle<Collider> other;
    /// That collider's object.
    Handle<GameObject> otherObject;
    /// The first contact point, on the other collider's surface.
    Vec3 point;
    /// The other surface's outward unit normal there (pointing toward the body).
    Vec3 normal;
};

/// A body moved by velocity, forces and gravity.
class Rigidbody : public Component {
    LS_COMPONENT(Rigidbody, Component)
public:
    /// Leaves the physics world if it is still in it.
    ~Rigidbody() override;

    /// Mass for Force and Impulse; a mass of 0 or less is taken as 1 with a warning.
    float mass = 1.0f;
    /// Gains the physics world's gravity each step.
    bool useGravity = true;
    /// Moved only by its transform; no forces, gravity, motion or contacts.
    bool isKinematic = false;
    /// World velocity in units per second.
    Vec3 velocity;
    /// World angular velocity: axis × degrees per second.
    Vec3 angularVelocity;

    /// Queues a force applied once at the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// The colliders this body moves and sweeps (enabled ones on active objects).
    std::vector<Collider*> GetBodyColliders() const;
    /// The colliders the body touches now, oldest contact first.
    std::vector<Collider*> GetContacts() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void FixedStep(PhysicsWorld& world, float dt);
    void ClearState();
    float EffectiveMass();

    PhysicsWorld* registeredIn_ = nullptr;
    BodyForces<Vec3> pending_;
    std::vector<Handle<Collider>> contacts_;
    bool massWarned_ = false;
};

}  // namespace engine
