#pragma once
// The enemy close-up. For now what the battle interface hands it: the pose to show and the
// handler called when the close-up is over.

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "src/battle/NavSettings.h"

namespace battle {

/// The enemy close-up view.
class EnemyPoseCamera : public engine::Behaviour {
    LS_COMPONENT(EnemyPoseCamera, engine::Behaviour)
public:
    using OnTimeOutDelegate = engine::Callback<>;

    /// Called by TimeOut; set by the owner (replacing the earlier handler).
    OnTimeOutDelegate OnTimeOut;

    /// The pose to show, or null when none was given.
    const NavPoseCamera* GetNavPoseCamera() const { return pose_ ? &*pose_ : nullptr; }
    /// Keeps a copy of the pose; null clears it.
    void SetNavPoseCamera(const NavPoseCamera* pose);
    /// Starts the view; for now it only logs.
    void StartEffect();
    /// Stops the view; for now it only logs.
    void StopEffect();
    /// The close-up is over: calls OnTimeOut when set.
    void TimeOut() { OnTimeOut(); }

private:
    std::optional<NavPoseCamera> pose_;
};

}  // namespace battle
