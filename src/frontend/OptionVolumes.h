#pragma once
// The options page's music and effects volumes: two sliders that act as they move and are kept
// in the engine's preferences (see src/core/Sounds.h), below the sound switch's master volume.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Slider;
}

namespace frontend {

/// Shows the stored volumes on its sliders and stores and applies every change at once.
class OptionVolumes : public engine::Behaviour {
    LS_COMPONENT(OptionVolumes, engine::Behaviour)
public:
    engine::Handle<engine::ui::Slider> musicSlider;
    engine::Handle<engine::ui::Slider> effectsSlider;

    /// The stored volumes into the sliders.
    void Refresh();
    void OnMusicChanged(float volume);
    void OnEffectsChanged(float volume);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool refreshing_ = false;
};

}  // namespace frontend
