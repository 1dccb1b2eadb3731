#pragma once
// The forces a physics body gathers between steps, the same for the 3D and the 2D body: added
// by mode, turned into one velocity change at the next step, then dropped.

namespace engine {

/// How AddForce changes the velocity at the next step (m = mass, dt = fixed delta).
enum class ForceMode {
    Force,           ///< Δv = f / m × dt.
    Acceleration,    ///< Δv = f × dt.
    Impulse,         ///< Δv = f / m.
    VelocityChange,  ///< Δv = f.
};

/// The pending forces of one body, over its vector type.
template <class V>
class BodyForces {
public:
    /// Queues `force` for the next step.
    void Add(const V& force, ForceMode mode) {
        switch (mode) {
            case ForceMode::Force: force_ += force; break;
            case ForceMode::Acceleration: acceleration_ += force; break;
            case ForceMode::Impulse: impulse_ += force; break;
            case ForceMode::VelocityChange: velocityChange_ += force; break;
        }
    }
    /// The velocity change of everything queued, for mass `m` over `dt`; the queue is dropped.
    V Take(float m, float dt) {
        const V change = force_ / m * dt + acceleration_ * dt + impulse_ / m + velocityChange_;
        Clear();
        return change;
    }
    /// Drops everything queued.
    void Clear() { force_ = acceleration_ = impulse_ = velocityChange_ = V::Zero(); }

private:
    V force_;
    V acceleration_;
    V impulse_;
    V velocityChange_;
};

}  // namespace engine
