/*
 * Moves enabled agents in a straight line toward their goals during the animation phase and turns
 * them to face the motion. Enabling an agent puts it on the current engine's list and disabling
 * takes it off, which also ends its path. SetDestination records the goal and moves nothing; the
 * motion happens in NavAgent::Step, which reads the transform afresh, writes the position and then
 * the rotation.
 */
#include "engine/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {
namespace {

// Closer than this counts as arrived, so float drift on a diagonal never costs an extra frame.
constexpr float kArriveDistance = 1e-4f;

// The agents of one engine, stepped in phase 9 in the order they were enabled.
class NavSystem {
public:
    void Add(NavAgent* a) { agents_.emplace_back(a); }
    void Remove(const NavAgent* a) {
        std::erase_if(agents_, [a](const Handle<NavAgent>& h) { return h.Get() == a; });
    }
    void Step(float dt) {
        // Walks a copy, so an agent that is enabled or disabled during the walk can change agents_
        // without breaking the iteration.
        const std::vector<Handle<NavAgent>> snapshot = agents_;
        for (const Handle<NavAgent>& h : snapshot) {
            NavAgent* a = h.Get();
            // Checked right before each step, because an earlier agent's step may have changed
            // this one's state since the copy was taken.
            if (!a || a->IsPendingDestroy() || !a->IsActiveAndEnabled()) continue;
            a->Step(dt);
        }
    }

private:
    std::vector<Handle<NavAgent>> agents_;
};

NavSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<NavSystem>() : nullptr;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

LS_ENGINE_MODULE(Navigation) {
    auto system = std::make_shared<NavSystem>();
    engine.AddService(system);
    engine.AddSystem(FramePhase::Animation, [s = system.get(), &engine] { s->Step(engine.GetTime().deltaTime); });
}

LS_REGISTER_COMPONENT(NavAgent, "engine.NavAgent") {
    t.Field("speed", &NavAgent::speed);
    t.Field("angularSpeed", &NavAgent::angularSpeed);
    t.Field("acceleration", &NavAgent::acceleration);
    t.Field("stoppingDistance", &NavAgent::stoppingDistance);
    t.Field("updateRotation", &NavAgent::updateRotation);
    t.Field("isStopped", &NavAgent::isStopped);
}

void NavAgent::OnEnable() {
    if (NavSystem* s = System()) s->Add(this);
}

void NavAgent::OnDisable() {
    if (NavSystem* s = System()) s->Remove(this);
    ResetPath();
}

bool NavAgent::SetDestination(const Vec3& destination) {
    const std::string who = "NavAgent on '" + GetGameObject()->GetName() + "'";
    if (!IsActiveAndEnabled()) {
        Log::Warning(who + ": SetDestination while the agent is disabled or inactive");
        return false;
    }
    // A NaN or infinite goal would spread through the distance and direction in Step into the
    // transform's position.
    if (!Finite(destination)) {
        Log::Warning(who + ": SetDestination to a point that is not finite");
        return false;
    }
    destination_ = destination;
    hasPath_ = true;
    return true;
}

float NavAgent::RemainingDistance() const {
    return hasPath_ ? Vec3::Distance(GetTransform()->GetPosition(), destination_) : 0.0f;
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vec3::Zero();
}

void NavAgent::Warp(const Vec3& position) {
    GetTransform()->SetPosition(position);
    ResetPath();
}

void NavAgent::Step(float dt) {
    // Written as a negation so that a NaN delta returns here too; velocity_ then keeps its last
    // value.
    if (!(dt > 0)) return;
    if (!hasPath_ || isStopped) {
        velocity_ = Vec3::Zero();
        return;
    }
    Transform* transform = GetTransform();
    const Vec3 position = transform->GetPosition();
    const Vec3 toGoal = destination_ - position;
    const float distance = toGoal.Magnitude();
    const float move = std::max(0.0f, speed) * dt;
    // The guard avoids 0 / 0 when the object already stands on the goal.
    const Vec3 direction = distance > 0 ? toGoal / distance : Vec3::Zero();

    // At speed 3.5 and dt 0.1, move is 0.35: a goal 0.3 away is reached. With stoppingDistance
    // 0.5, a goal 0.8 away leaves 0.45, which also ends the path.
    if (distance <= move || distance - move <= std::max(stoppingDistance, kArriveDistance)) {
        transform->SetPosition(destination_);
        ResetPath();
    } else {
        transform->SetPosition(position + direction * move);
        velocity_ = direction * std::max(0.0f, speed);
    }

    // The direction was taken before the move, so the arriving step still turns the object. A
    // purely vertical direction has no yaw to turn to.
    if (!updateRotation || (direction.x == 0 && direction.z == 0)) return;
    // Yaw about world up, so pitch and roll set by the game stay as they are.
    const Quat rotation = transform->GetRotation();
    const Vec3 forward = rotation * Vec3::Forward();
    const float currentYaw = std::atan2(forward.x, forward.z) * math::Rad2Deg;
    const float targetYaw = std::atan2(direction.x, direction.z) * math::Rad2Deg;
    const float maxTurn = std::max(0.0f, angularSpeed) * dt;
    // With angularSpeed 120 and dt 0.02 the turn is held to 2.4 degrees either way.
    const float turn = math::Clamp(math::DeltaAngle(currentYaw, targetYaw), -maxTurn, maxTurn);
    // Multiplying from the left applies the turn about the world's up axis, not the object's own.
    if (turn != 0) transform->SetRotation(Quat::AngleAxis(turn, Vec3::Up()) * rotation);
}

}  // namespace engine
