#pragma once
// Marks the object of a scene under which the poster views are built.

#include "engine/Component.h"

namespace rewards {

/// The parent of a scene's poster views.
class SmartPosterRoot : public engine::Behaviour {
    LS_COMPONENT(SmartPosterRoot, engine::Behaviour)
protected:
    void Start() override;
};

}  // namespace rewards
