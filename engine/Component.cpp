/*
 * Passes a component's requests on to its object and, through that, to the object's world. The
 * routine and timed-call methods follow gameObject_ and its world unchecked, so they need a
 * component that already sits on an object in a world.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = TypeBuilder<Component>::BuildRoot("Component", "engine.Component");
    return info;
}
// Runs StaticType during static initialisation, so the root type is built even when no other code
// asks for it.
[[maybe_unused]] static const bool g_componentRegistered = (Component::StaticType(), true);

LS_REGISTER_COMPONENT(Behaviour, "engine.Behaviour") {}

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::GetTag() const { return gameObject_->GetTag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// The flag changes before the world is told, so OnEnabledChanged already finds the new value.
// Setting the same value again notifies nobody, and without an object or world only the flag
// changes.
void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (gameObject_ && gameObject_->GetWorld()) gameObject_->GetWorld()->OnEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return gameObject_->GetWorld()->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { gameObject_->GetWorld()->StopRoutine(handle); }

void Component::StopAllRoutines() { gameObject_->GetWorld()->StopAllRoutines(this); }

// Period 0 with false asks for a single call.
CallHandle Component::CallLater(float delay, std::function<void()> fn) {
    return gameObject_->GetWorld()->AddCall(this, delay, 0, false, std::move(fn));
}

CallHandle Component::CallRepeating(float first, float period, std::function<void()> fn) {
    return gameObject_->GetWorld()->AddCall(this, first, period, true, std::move(fn));
}

void Component::CancelAllCalls() { gameObject_->GetWorld()->CancelAllCalls(this); }

}  // namespace engine
