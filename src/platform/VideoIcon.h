#pragma once
// A video icon: it stays shown only while the advert component's RewardIconEnable is set.

#include "engine/Component.h"

namespace platform {

/// Hides its object when video icons are switched off.
class VideoIcon : public engine::Behaviour {
    LS_COMPONENT(VideoIcon, engine::Behaviour)
protected:
    void Awake() override;
};

}  // namespace platform
