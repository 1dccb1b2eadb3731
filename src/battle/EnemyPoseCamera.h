#pragma once
// The boss close-up: the main camera jumps to the pose the level gives for a boss's entrance
// and holds it until the boss's entrance animation is over; the boss then calls TimeOut.

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/battle/NavSettings.h"

namespace engine {
class Camera;
}  // namespace engine

namespace battle {

/// The boss close-up view.
class EnemyPoseCamera : public engine::Behaviour {
    LS_COMPONENT(EnemyPoseCamera, engine::Behaviour)
public:
    using OnTimeOutDelegate = engine::Callback<>;

    /// Called by TimeOut; set by the owner (replacing the earlier handler).
    OnTimeOutDelegate OnTimeOut;
    engine::Handle<engine::Camera> m_Camera;

    /// The pose to show, or null when none was given.
    const NavPoseCamera* GetNavPoseCamera() const { return pose_ ? &*pose_ : nullptr; }
    /// Keeps a copy of the pose; null clears it.
    void SetNavPoseCamera(const NavPoseCamera* pose);
    /// Puts the camera at the pose at once; without a pose it logs and leaves the view.
    void StartEffect();
    void StopEffect();
    /// The close-up is over: calls OnTimeOut when set.
    void TimeOut() { OnTimeOut(); }

protected:
    void Start() override;

private:
    std::optional<NavPoseCamera> pose_;
    bool running_ = false;
};

}  // namespace battle
