#pragma once
// The kill close-up: the main camera flies to a point behind and above a killed role, looks at
// it and calls its owner back once it has arrived.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace battle {

/// The kill close-up view.
class KillCamera : public engine::Behaviour {
    LS_COMPONENT(KillCamera, engine::Behaviour)
public:
    using KillTimeOutDelegate = engine::Callback<>;

    /// Called once per start on arrival; set by the owner (replacing the earlier handler).
    KillTimeOutDelegate OnTimeOut;
    /// The point looked at: the killed role's position.
    engine::Vec3 destPoint;
    /// Seconds to hold after arriving.
    float arriveWaitTime = 0.0f;
    float arriveTimer = 0.0f;
    bool isTimeOut = false;
    /// World offset of the camera's goal from destPoint.
    engine::Vec3 destOffset{0.0f, 1.7f, -3.0f};
    float fovTarget = 40.0f;
    float smoothCameraForward = 5.0f;
    float fovSmoothSpeed = 10.0f;
    engine::Handle<engine::Camera> mainCamera;

    void StartEffect();
    void StopEffect();
    /// Ends the close-up now, as an arrival would.
    void TimeOut() { OnTimeOut(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool running_ = false;
};

}  // namespace battle
