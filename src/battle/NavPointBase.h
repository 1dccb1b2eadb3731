#pragma once
// One point of a navigation path. A point may override its path's pose and speed, make a
// role stay a while, and start the enemy close-up camera for the first enemy that arrives.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/battle/NavSettings.h"

namespace battle {

/// A point of a path.
class NavPointBase : public engine::Behaviour {
    LS_COMPONENT(NavPointBase, engine::Behaviour)
public:
    /// `navPose` overrides the path's.
    bool enableNavPose = false;
    NavPose navPose;
    /// `navSpeed` overrides the path's.
    bool enableNavSpeed = false;
    NavSpeed navSpeed;
    /// An enemy arriving here starts the close-up camera.
    bool enableEnemyCamera = false;
    /// The close-up's placement.
    NavPoseCamera navPoseCamera;
    /// The previous point (filled by the linked loader).
    engine::Handle<NavPointBase> navPointPrev;
    /// The next point (linked form).
    engine::Handle<NavPointBase> navPointNext;
    /// Seconds a role stays here.
    float stayTime = 15.0f;
    /// Seconds stayed so far.
    float stayedTime = 0.0f;
    /// The close-up of this point was shown; it plays once for the life of the level object.
    bool poseCameraPlayed = false;

    /// No previous point.
    bool IsStartPoint() const { return !navPointPrev.Alive(); }
    /// No next point.
    bool IsEndPoint() const { return !navPointNext.Alive(); }
    /// Adds to the time stayed.
    void StayHold(float seconds) { stayedTime += seconds; }
    /// The stay is over.
    bool IsStayOver() const { return stayTime <= stayedTime; }
    /// Starts the stay again.
    void ResetStay() { stayedTime = 0.0f; }
    /// Nothing here; battle points clear their stay.
    virtual void Reset() {}
};

}  // namespace battle
