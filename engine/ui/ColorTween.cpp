/*
 * Blends two colours by the factor handed to Apply() and keeps the result, so Value() has an
 * answer without a Widget.
 */
#include "engine/ui/ColorTween.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(ColorTween, "engine.ui.ColorTween") {
    t.Field("from", &ColorTween::from);
    t.Field("to", &ColorTween::to);
}

Color ColorTween::Value() const {
    if (const Widget* w = GetComponent<Widget>()) return w->color;
    return sampled_ ? value_ : from;
}

void ColorTween::Apply(float value, bool /*finished*/) {
    // From alpha 0 to alpha 1, factor 0.25 gives a sibling panel alpha 0.25.
    value_ = Color::Lerp(from, to, value);
    sampled_ = true;
    if (Widget* w = GetComponent<Widget>())
        w->color = value_;
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = value_.a;
}

}  // namespace engine::ui
