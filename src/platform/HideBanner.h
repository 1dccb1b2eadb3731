#pragma once
// Hides the banner advert when its scene object starts.

#include "engine/Component.h"

namespace platform {

/// Hides the banner at start.
class HideBanner : public engine::Behaviour {
    LS_COMPONENT(HideBanner, engine::Behaviour)
protected:
    void Start() override;
};

}  // namespace platform
