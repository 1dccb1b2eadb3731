#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Button, "engine.ui.Button") {
    t.Field("tintTarget", &Button::tintTarget);
    t.Field("disabledColor", &Button::disabledColor);
    t.Operation("OnClick", &Button::Click);
}

bool Button::IsEnabled() const {
    const Widget* w = GetComponent<Widget>();
    return w ? w->clickAreaEnabled : enabledWithoutWidget_;
}

void Button::SetIsEnabled(bool enabled) {
    CaptureDefaultColor();
    if (Widget* w = GetComponent<Widget>())
        w->SetClickAreaEnabled(enabled);
    else
        enabledWithoutWidget_ = enabled;
    ApplyTint();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsEnabled()) return;
    onClick.Raise(GetGameObject());
}

void Button::Awake() {
    if (Widget* w = GetComponent<Widget>()) w->clickArea = true;
    CaptureDefaultColor();
    ApplyTint();
}

Widget* Button::TintTarget() const {
    if (Widget* w = tintTarget.Get()) return w;
    return GetComponent<Widget>();
}

void Button::CaptureDefaultColor() {
    if (hasDefaultColor_) return;
    const Widget* target = TintTarget();
    if (!target) return;
    // Taken before any tint is applied: the authored colour, even for a button locked in data.
    defaultColor_ = target->color;
    hasDefaultColor_ = true;
}

void Button::ApplyTint() {
    Widget* target = TintTarget();
    if (!target || !hasDefaultColor_) return;
    target->color = IsEnabled() ? defaultColor_ : disabledColor;
}

}  // namespace engine::ui
