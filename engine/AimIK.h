#pragma once
// A bone aimed at a target, kept as state only: no skeleton is solved.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Transform;

/// Aims a bone at a target (state only; no skeleton is solved).
class AimIK : public Component {
    LS_COMPONENT(AimIK, Component)
public:
    /// The bone that turns.
    Handle<Transform> bone;
    /// What it aims at.
    Handle<Transform> target;
    /// Blend weight 0..1.
    float weight = 1.0f;

    /// Enabled and active with both a bone and a target.
    bool IsAiming() const;
};

}  // namespace engine
