#pragma once
// What the 3D and the 2D body share around their step: joining and leaving the current
// engine's physics world, and the mass they step with.

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace engine::physicsbody {

/// Registers `body` with the current engine's physics world, if there is one, and keeps it.
template <class Body>
void Join(Body* body, PhysicsWorld*& registeredIn) {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    if (!world) return;
    registeredIn = world;
    world->Register(body);
}

/// Leaves the world `body` joined, if any.
template <class Body>
void Leave(Body* body, PhysicsWorld*& registeredIn) {
    if (registeredIn) registeredIn->Unregister(body);
    registeredIn = nullptr;
}

/// `mass` when above 0; else 1, with one warning per body (`kind` names its class).
inline float StepMass(float mass, bool& warned, const char* kind, const GameObject& owner) {
    if (mass > 0) return mass;
    if (!warned) {
        Log::Warning(std::string(kind) + " on '" + owner.GetName() + "' has a mass of 0 or less; 1 is used.");
        warned = true;
    }
    return 1.0f;
}

}  // namespace engine::physicsbody
