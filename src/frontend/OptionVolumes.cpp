/*
 * Keeps two sliders and the stored music and effects volumes in step. Refresh copies storage to
 * the sliders, and the change handlers copy slider moves back to storage; refreshing_ keeps the
 * first direction from triggering the second.
 */
#include "src/frontend/OptionVolumes.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "src/core/Sounds.h"

namespace frontend {

LS_REGISTER_COMPONENT(OptionVolumes, "frontend.OptionVolumes") {
    t.Field("musicSlider", &OptionVolumes::musicSlider);
    t.Field("effectsSlider", &OptionVolumes::effectsSlider);
}

// Bound as the page wakes, so a slider moved before the first frame is kept too.
void OptionVolumes::Awake() {
    if (engine::ui::Slider* s = musicSlider.Get()) s->onChange.Add(this, &OptionVolumes::OnMusicChanged);
    if (engine::ui::Slider* s = effectsSlider.Get()) s->onChange.Add(this, &OptionVolumes::OnEffectsChanged);
}

// Reads the stored volumes again whenever the page is enabled, so changes made elsewhere in the
// meantime show up.
void OptionVolumes::OnEnable() { Refresh(); }

void OptionVolumes::Refresh() {
    // While this is set the handlers ignore onChange, so filling the sliders cannot write a volume
    // back.
    refreshing_ = true;
    if (engine::ui::Slider* s = musicSlider.Get()) s->SetValue(core::sounds::StoredVolume(core::sounds::kMusicVolumeSetting));
    if (engine::ui::Slider* s = effectsSlider.Get())
        s->SetValue(core::sounds::StoredVolume(core::sounds::kEffectsVolumeSetting));
    refreshing_ = false;
}

void OptionVolumes::OnMusicChanged(float volume) {
    if (!refreshing_) core::sounds::StoreVolume(core::sounds::kMusicVolumeSetting, volume);
}

void OptionVolumes::OnEffectsChanged(float volume) {
    if (!refreshing_) core::sounds::StoreVolume(core::sounds::kEffectsVolumeSetting, volume);
}

}  // namespace frontend
