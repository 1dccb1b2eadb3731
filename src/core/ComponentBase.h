#pragma once
// Base of the framework's long-lived service components under the component centre.

#include "engine/Component.h"

namespace core {

/// A framework service component: driven once a frame and shut down by `GameEntry`.
class ComponentBase : public engine::Behaviour {
    LS_COMPONENT(ComponentBase, engine::Behaviour)
public:
    /// Called by `GameEntry` every frame with the scaled and unscaled time steps.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    /// Called by `GameEntry` when the component centre goes away.
    virtual void Shutdown() {}
};

}  // namespace core
