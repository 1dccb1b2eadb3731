#pragma once
// A clickable button. It uses the Widget on its own object as its click area (turned on when
// the button wakes) and tints a widget grey while disabled.
//
// Rules:
// - "Enabled" here means the button takes clicks: it is the click area's enabled flag, so a
//   locked button in data is one whose widget has "clickAreaEnabled": false. Component::IsEnabled()
//   (the component's own flag) is a different thing.
// - While disabled the tint target shows `disabledColor`; enabled again it gets back the
//   colour it had when the button woke.
// - A button is Normal, Pressed (between a press and its release, or until it is disabled or
//   deactivated) or Disabled; Disabled wins. The tint target shows its normal colour (the one
//   it woke with, or had when last pressed from rest), times `pressedColor` while pressed, and
//   `disabledColor` while disabled.
// - When the tint target is a Sprite, `pressedSprite` and `disabledSprite` replace its sprite
//   name in those states (empty: the name it woke with); back to Normal it gets that name again.
// - Click() raises onClick with the button's object, unless the button is disabled, inactive
//   or its component is disabled. The registered "OnClick" operation calls Click(), so the
//   event system should use one of the two paths, not both.
// Defaults: disabled colour (0.5, 0.5, 0.5, 1); pressed colour (0.8, 0.8, 0.8, 1), a darker
// shade of the normal colour; no sprites per state; tint target: the own widget.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that raises onClick when clicked.
class Button : public Behaviour {
    LS_COMPONENT(Button, Behaviour)
public:
    /// The widget tinted while disabled; empty: the widget on this object.
    Handle<Widget> tintTarget;
    /// What the button shows.
    enum class State { Normal, Pressed, Disabled };

    /// The tint shown while disabled.
    Color disabledColor = Color::Gray();
    /// Multiplies the normal colour while pressed.
    Color pressedColor = Color(0.8f, 0.8f, 0.8f, 1);
    /// Sprite name of a Sprite tint target while pressed; empty: unchanged.
    std::string pressedSprite;
    /// Sprite name of a Sprite tint target while disabled; empty: unchanged.
    std::string disabledSprite;
    /// Raised with the button's object on each accepted click.
    Event<GameObject*> onClick;

    /// True when the button takes clicks (its click area is enabled).
    bool IsEnabled() const;
    /// Enables or disables clicks and applies the disabled tint.
    void SetIsEnabled(bool enabled);
    /// A click on the button (called by the event system).
    void Click();
    /// A press (true) or release (false) on the button (called by the event system).
    void OnPress(bool pressed);
    /// The state shown now.
    State CurrentState() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Widget* TintTarget() const;
    void CaptureDefaultColor();
    void ApplyTint();

    bool enabledWithoutWidget_ = true;
    bool pressed_ = false;
    std::string defaultSprite_;
    bool hasDefaultColor_ = false;
    Color defaultColor_ = Color::White();
};

}  // namespace engine::ui
