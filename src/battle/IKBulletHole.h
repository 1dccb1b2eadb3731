#pragma once
// A bullet-hole mark that removes itself `lifeTime` seconds (game time) after its first frame.

#include "engine/Component.h"

namespace battle {

/// A self-removing bullet-hole mark.
class IKBulletHole : public engine::Behaviour {
    LS_COMPONENT(IKBulletHole, engine::Behaviour)
public:
    /// Seconds the mark stays.
    float lifeTime = 15.0f;

protected:
    void Start() override;
};

}  // namespace battle
