#pragma once
// The navigation agent: walks its object in a straight line to a destination (no mesh, no
// obstacles), turning to face the way it goes.
//
// Rules:
// - Stepped in frame phase 9 (animation) on scaled time, after the routines; skipped while
//   disabled, inactive in the hierarchy, or when the delta is 0.
// - The transform is authoritative: each step starts from the object's current position, so a
//   script that moves the object moves the agent.
// - A step moves by speed * dt toward the destination. When that reaches or passes it, or ends
//   within the stopping distance (at least 1e-4, which absorbs float drift on long diagonals),
//   the object is put exactly on the destination, the path ends (HasPath false), the remaining
//   distance and the velocity are 0.
// - Speed is constant: acceleration is stored for the game's data but not applied.
// - With updateRotation, the yaw turns toward the motion by at most angularSpeed * dt degrees;
//   pitch and roll are kept.
// - SetDestination on a disabled or inactive agent warns and returns false. Disabling the agent
//   ends its path. isStopped keeps the path but holds the agent still (velocity 0).
// - Defaults: speed 3.5, angularSpeed 120, acceleration 8, stoppingDistance 0,
//   updateRotation true, isStopped false.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Moves its object toward a destination at a constant speed.
class NavAgent : public Behaviour {
    LS_COMPONENT(NavAgent, Behaviour)
public:
    /// Units per second along the path.
    float speed = 3.5f;
    /// Turn rate in degrees per second.
    float angularSpeed = 120.0f;
    /// Stored only: the agent moves at constant speed.
    float acceleration = 8.0f;
    /// The path ends when a step ends this close to the destination.
    float stoppingDistance = 0.0f;
    /// Whether the agent turns its object toward the motion.
    bool updateRotation = true;
    /// Holds the agent still while keeping its path.
    bool isStopped = false;

    /// Starts a straight path to `destination`; false (with a warning) when disabled or inactive.
    bool SetDestination(const Vec3& destination);
    /// The destination of the current path (the last one set).
    Vec3 Destination() const { return destination_; }
    /// Distance left to the destination along the path; 0 without a path.
    float RemainingDistance() const;
    /// True while a path is being followed.
    bool HasPath() const { return hasPath_; }
    /// Always false: paths are computed at once.
    bool PathPending() const { return false; }
    /// Always true: every point is walkable.
    bool IsOnNavMesh() const { return true; }
    /// Sets isStopped.
    void Stop() { isStopped = true; }
    /// Clears isStopped.
    void Resume() { isStopped = false; }
    /// Drops the path; the agent stays where it is.
    void ResetPath();
    /// Puts the object at `position` and drops the path.
    void Warp(const Vec3& position);
    /// Velocity of the last step (zero when still).
    Vec3 Velocity() const { return velocity_; }

    /// Advances by `dt` scaled seconds (the navigation system calls it each frame).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 destination_;
    Vec3 velocity_;
    bool hasPath_ = false;
};

}  // namespace engine
