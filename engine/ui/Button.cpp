/*
 * Keeps a button's look in step with its state: the entry points change the pressed or enabled
 * flag, CurrentState() derives the state from them, and ApplyTint() writes colour and sprite name
 * to the tint target. The normal look is read from that same widget, so it must be captured before
 * a tint lands on it; Awake, SetIsEnabled and OnPress therefore call CaptureDefaultColor() before
 * ApplyTint(). Without a Widget on the object, the button keeps the enabled flag itself.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Button, "engine.ui.Button") {
    t.Field("tintTarget", &Button::tintTarget);
    t.Field("disabledColor", &Button::disabledColor);
    t.Field("pressedColor", &Button::pressedColor);
    t.Field("pressedSprite", &Button::pressedSprite);
    t.Field("disabledSprite", &Button::disabledSprite);
    t.Operation("OnClick", &Button::Click);
    t.Operation("OnPress", &Button::OnPress);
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
    // Locking in mid-press drops the press, so unlocking again shows the normal look, not the
    // pressed one.
    if (!enabled) pressed_ = false;
    ApplyTint();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsEnabled()) return;
    onClick.Raise(GetGameObject());
}

void Button::OnPress(bool pressed) {
    CaptureDefaultColor();
    // What code set while the button was at rest is its normal look now.
    if (pressed && CurrentState() == State::Normal)
        if (const Widget* target = TintTarget()) {
            // A repeated press finds the state Pressed and skips this. Otherwise the tinted colour
            // would be stored as normal, and a channel of 1 would go to 0.8, then 0.64.
            defaultColor_ = target->color;
            if (const auto* sprite = dynamic_cast<const Sprite*>(target)) defaultSprite_ = sprite->spriteName;
        }
    pressed_ = pressed && IsActiveAndEnabled() && IsEnabled();
    ApplyTint();
}

Button::State Button::CurrentState() const {
    if (!IsEnabled()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Button::OnDisable() {
    // A release after the button went away never comes.
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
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
    // hasDefaultColor_ stays false here, so a later call tries again; until one succeeds
    // ApplyTint() changes nothing.
    if (!target) return;
    // Taken before any tint is applied: the authored colour, even for a button locked in data.
    defaultColor_ = target->color;
    if (const auto* sprite = dynamic_cast<const Sprite*>(target)) defaultSprite_ = sprite->spriteName;
    hasDefaultColor_ = true;
}

void Button::ApplyTint() {
    Widget* target = TintTarget();
    if (!target || !hasDefaultColor_) return;
    const State state = CurrentState();
    switch (state) {
        case State::Normal: target->color = defaultColor_; break;
        case State::Pressed:
            target->color = Color(defaultColor_.r * pressedColor.r, defaultColor_.g * pressedColor.g,
                                  defaultColor_.b * pressedColor.b, defaultColor_.a * pressedColor.a);
            break;
        case State::Disabled: target->color = disabledColor; break;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    // With neither state sprite set the name is left alone, so one that other code gave the sprite
    // stays.
    if (!sprite || (pressedSprite.empty() && disabledSprite.empty())) return;
    // A state without a name of its own falls back to the normal one: with only pressedSprite set,
    // a disabled button shows defaultSprite_.
    const std::string& wanted = state == State::Pressed && !pressedSprite.empty()    ? pressedSprite
                                : state == State::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                                       : defaultSprite_;
    if (sprite->spriteName != wanted) sprite->SetSpriteName(wanted);
}

}  // namespace engine::ui
