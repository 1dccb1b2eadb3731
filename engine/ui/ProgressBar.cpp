/*
 * Holds a bar's value in [0, 1] and passes it on to the foreground sprite and the listeners.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(ProgressBar, "engine.ui.ProgressBar") {
    t.Field("value", &ProgressBar::value);
    t.Field("foreground", &ProgressBar::foreground);
}

namespace {
// NaN would compare unequal forever and raise on every set; treat it as 0.
float Sanitize(float v) { return std::isnan(v) ? 0.0f : math::Clamp01(v); }
}  // namespace

float ProgressBar::Value() const { return Sanitize(value); }

void ProgressBar::SetValue(float v) {
    const float clamped = Sanitize(v);
    // Compared in sanitised form: if the field was written directly as 5, it reads as 1, so
    // SetValue(1) stores 1 but raises nothing.
    const float before = Value();
    value = clamped;
    if (clamped == before) return;
    // Done before the event, so listeners find the sprite already updated.
    ApplyForeground();
    onChange.Raise(clamped);
}

void ProgressBar::Awake() {
    value = Sanitize(value);
    ApplyForeground();
}

void ProgressBar::ApplyForeground() const {
    Sprite* s = foreground.Get();
    if (s && s->type == Sprite::Type::Filled) s->SetFillAmount(Value());
}

}  // namespace engine::ui
