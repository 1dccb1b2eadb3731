/*
 * Passes each call on to the event pool that the component owns.
 */
#include "src/core/EventComponent.h"

#include <utility>

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(EventComponent, "core.EventComponent") {}

bool EventComponent::Check(int id, const Handler& handler) const { return m_EventPool.Check(id, handler); }

void EventComponent::Subscribe(int id, const Handler& handler) { m_EventPool.Subscribe(id, handler); }

EventComponent::Handler EventComponent::Subscribe(int id, const engine::Object& owner, Handler::Callable fn) {
    return m_EventPool.Subscribe(id, owner, std::move(fn));
}

void EventComponent::Unsubscribe(int id, const Handler& handler) { m_EventPool.Unsubscribe(id, handler); }

void EventComponent::Fire(engine::Object* sender, std::shared_ptr<GlobalEventArgs> e) {
    m_EventPool.Fire(sender, std::move(e));
}

void EventComponent::FireNow(engine::Object* sender, std::shared_ptr<GlobalEventArgs> e) {
    m_EventPool.FireNow(sender, std::move(e));
}

// GameEntry's Update calls this in registration order: an event fired by a component updated
// earlier is dispatched in the same frame, one fired by a component updated later waits for the
// next frame.
void EventComponent::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    m_EventPool.Update(elapseSeconds, realElapseSeconds);
}

// The pool empties its queue first, then its handler lists.
void EventComponent::Shutdown() { m_EventPool.Shutdown(); }

}  // namespace core
