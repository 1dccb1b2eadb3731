#pragma once
// The framework's event channel, reached as `GameEntry::Event`.
//
// A sender acquires its argument object from the reference pool, fills it and fires it; the
// channel gives the object back to the pool after dispatch, so the sender never releases it.

#include <memory>

#include "engine/Object.h"
#include "src/core/ComponentBase.h"
#include "src/core/EventPool.h"
#include "src/core/GlobalEventArgs.h"

namespace core {

/// Framework component holding the game's event pool; queued events are dispatched in `OnUpdate`.
class EventComponent : public ComponentBase {
    LS_COMPONENT(EventComponent, ComponentBase)
public:
    /// A subscriber's handler: `{this, &Panel::OnVerified}` or a free function.
    using Handler = EventPool<GlobalEventArgs>::Handler;

    /// True when `handler` is subscribed to `id`.
    bool Check(int id, const Handler& handler) const;
    /// Adds `handler` after the handlers of `id`.
    void Subscribe(int id, const Handler& handler);
    /// Adds `fn` bound to `owner` (dropped once the owner is destroyed); returns the handler,
    /// for Unsubscribe.
    Handler Subscribe(int id, const engine::Object& owner, Handler::Callable fn);
    /// Removes `handler` from the handlers of `id`.
    void Unsubscribe(int id, const Handler& handler);
    /// Queues the event for the next per-frame update; callable from any thread.
    void Fire(engine::Object* sender, std::shared_ptr<GlobalEventArgs> e);
    /// Dispatches the event at once, before returning; main thread only.
    void FireNow(engine::Object* sender, std::shared_ptr<GlobalEventArgs> e);

    /// Dispatches every queued event, including those fired by handlers meanwhile.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    /// Drops queued events without dispatch and every subscription.
    void Shutdown() override;

private:
    // Made with the component, so subscriptions work even before its object is first active.
    EventPool<GlobalEventArgs> m_EventPool;
};

}  // namespace core
