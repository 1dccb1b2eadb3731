/*
 * Blends from and to by the tween's factor and writes the result to the sibling Widget, else the
 * sibling Panel; Value reads it back in the same order.
 */
#include "engine/ui/AlphaTween.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(AlphaTween, "engine.ui.AlphaTween") {
    t.Field("from", &AlphaTween::from);
    t.Field("to", &AlphaTween::to);
}

float AlphaTween::Value() const {
    if (const Widget* w = GetComponent<Widget>()) return w->Alpha();
    if (const Panel* p = GetComponent<Panel>()) return p->alpha;
    return sampled_ ? value_ : from;
}

void AlphaTween::Apply(float value, bool /*finished*/) {
    // From 1 to 0.2, a factor of 0.25 gives 0.8.
    value_ = math::Lerp(from, to, value);
    sampled_ = true;
    if (Widget* w = GetComponent<Widget>())
        w->SetAlpha(value_);
    else if (Panel* p = GetComponent<Panel>())
        p->alpha = value_;
}

}  // namespace engine::ui
