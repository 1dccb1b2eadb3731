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
// - Click() raises onClick with the button's object, unless the button is disabled, inactive
//   or its component is disabled. The registered "OnClick" operation calls Click(), so the
//   event system should use one of the two paths, not both.
// Defaults: disabled colour (0.5, 0.5, 0.5, 1); tint target: the own widget.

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
    /// The tint shown while disabled.
    Color disabledColor = Color::Gray();
    /// Raised with the button's object on each accepted click.
    Event<GameObject*> onClick;

    /// True when the button takes clicks (its click area is enabled).
    bool IsEnabled() const;
    /// Enables or disables clicks and applies the disabled tint.
    void SetIsEnabled(bool enabled);
    /// A click on the button (called by the event system).
    void Click();

protected:
    void Awake() override;

private:
    Widget* TintTarget() const;
    void CaptureDefaultColor();
    void ApplyTint();

    bool enabledWithoutWidget_ = true;
    bool hasDefaultColor_ = false;
    Color defaultColor_ = Color::White();
};

}  // namespace engine::ui
