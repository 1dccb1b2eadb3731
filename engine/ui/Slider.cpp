/*
 * Turns clicks, drag ends and points over the track into events and values on top of the progress
 * bar.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Slider, "engine.ui.Slider") {}

void Slider::Click() {
    if (IsActiveAndEnabled()) onClick.Raise(GetGameObject());
}

void Slider::DragEnd() {
    if (IsActiveAndEnabled()) onDragEnd.Raise(GetGameObject());
}

void Slider::SetValueFromPoint(Vec2 worldPoint) {
    const Widget* track = GetComponent<Widget>();
    if (!track) return;
    const Rect r = track->WorldBounds();
    if (r.width <= 0) return;
    // On a track starting at x 100 with width 200, x 150 gives 0.25; SetValue clamps points beyond
    // the ends.
    SetValue((worldPoint.x - r.x) / r.width);
}

void Slider::Awake() {
    ProgressBar::Awake();
    if (Widget* w = GetComponent<Widget>()) w->clickArea = true;
}

}  // namespace engine::ui
