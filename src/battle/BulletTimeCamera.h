#pragma once
// The bullet-time shot that replays a killing shot. For now what the battle interface and the
// pass controller hand it: the kill and the handler called when the shot ends.

#include "engine/Component.h"
#include "engine/Event.h"
#include "src/battle/RoleNavData.h"

namespace battle {

/// The bullet-time view.
class BulletTimeCamera : public engine::Behaviour {
    LS_COMPONENT(BulletTimeCamera, engine::Behaviour)
public:
    using OnTimeOutDelegate = engine::Callback<>;

    /// Called when the shot ends; set by the owner (replacing the earlier handler).
    OnTimeOutDelegate OnTimeOut;

    /// Prepares the shot for a kill.
    void SetData(const RoleNavData& data) { data_ = data; }
    /// Starts the view; for now it only logs.
    void StartEffect();
    /// Stops the view; for now it only logs.
    void StopEffect();
    /// The kill last prepared.
    const RoleNavData& Data() const { return data_; }
    /// The shot has ended: calls OnTimeOut when set.
    void TimeOut() { OnTimeOut(); }

private:
    RoleNavData data_;
};

}  // namespace battle
