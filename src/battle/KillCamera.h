#pragma once
// The kill close-up. For now what its owners hand it: the point it flies to and the handler
// called once it has arrived.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace battle {

/// The kill close-up view.
class KillCamera : public engine::Behaviour {
    LS_COMPONENT(KillCamera, engine::Behaviour)
public:
    using KillTimeOutDelegate = engine::Callback<>;

    /// Called once on arrival; set by the owner (replacing the earlier handler).
    KillTimeOutDelegate OnTimeOut;
    /// Starts the view; for now it only logs.
    void StartEffect();
    /// Stops the view; for now it only logs.
    void StopEffect();
    /// The point the camera flies to.
    engine::Vec3 destPoint;

    /// The camera has arrived: calls OnTimeOut when set.
    void TimeOut() { OnTimeOut(); }
};

}  // namespace battle
