#pragma once
// The event sample: the space key fires an `EventArgsTest` named "EventTest" (queued for the
// next frame), and the handler logs the name it receives.

#include "engine/Component.h"
#include "engine/Object.h"
#include "src/core/GlobalEventArgs.h"

namespace samples {

/// Fires and hears the sample event.
class EventTestMain : public engine::Behaviour {
    LS_COMPONENT(EventTestMain, engine::Behaviour)
public:
    /// Logs the name of an `EventArgsTest`, or "Args is null" for any other argument.
    void OnEventTest(engine::Object* sender, const core::GlobalEventArgs& e);

protected:
    /// Subscribes to the sample event.
    void Start() override;
    /// Fires the sample event on the space key.
    void Update() override;
    /// Unsubscribes.
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace samples
