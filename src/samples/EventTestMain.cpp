/*
 * Shows a round trip through the event component: subscribe in Start, fire on the space key, log
 * in the handler, unsubscribe in OnDestroy.
 */
#include "src/samples/EventTestMain.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/samples/EventArgsTest.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/ReferencePool.h"

namespace samples {

using core::EventComponent;
using core::GameEntry;
using core::GlobalEventArgs;
using core::ReferencePool;

LS_REGISTER_COMPONENT(EventTestMain, "samples.EventTestMain") {}

void EventTestMain::Start() {
    EventComponent* events = GameEntry::Event();
    if (!events) {
        engine::Log::Error("Event component is invalid.");
        return;
    }
    events->Subscribe(EventArgsTest::EventId(), {this, &EventTestMain::OnEventTest});
    // Stays false when the component was missing, so OnDestroy won't remove a handler that was
    // never added.
    subscribed_ = true;
}

void EventTestMain::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    EventComponent* events = GameEntry::Event();
    // Checked before Acquire, so no argument is taken from the pool without being fired.
    if (!events) return;
    auto args = ReferencePool::Acquire<EventArgsTest>();
    args->Fill("EventTest");
    // The argument isn't touched after this call, since a released one has its name cleared.
    events->Fire(this, args);
}

void EventTestMain::OnDestroy() {
    if (!subscribed_) return;
    // Must name the same id, object and method as Subscribe did; otherwise the handler of a
    // destroyed object could stay registered.
    if (EventComponent* events = GameEntry::Event())
        events->Unsubscribe(EventArgsTest::EventId(), {this, &EventTestMain::OnEventTest});
}

void EventTestMain::OnEventTest(engine::Object* /*sender*/, const GlobalEventArgs& e) {
    // The pointer form of the cast gives null for another argument class instead of throwing.
    if (const auto* args = dynamic_cast<const EventArgsTest*>(&e))
        engine::Log::Info(args->Name());
    else
        engine::Log::Info("Args is null");
}

}  // namespace samples
