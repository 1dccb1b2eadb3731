#pragma once
// Destroys its object a fixed time of scaled seconds after it starts.

#include "engine/Component.h"

namespace core {

/// Destroys its object `lifeTime` seconds after its start.
class TimeDestroyer : public engine::Behaviour {
    LS_COMPONENT(TimeDestroyer, engine::Behaviour)
public:
    /// Seconds from the start to the destruction.
    float lifeTime = 10.0f;

protected:
    void Start() override;
};

}  // namespace core
