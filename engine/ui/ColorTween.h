#pragma once
// Tints a colour from `from` to `to`. The value is applied to a sibling Widget's colour or,
// when there is none, to a sibling Panel's alpha (panels have no colour); with neither it is
// only kept. The factor is clamped to [0, 1] here, so channels stay in range.

#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

/// Tweens a widget's colour.
class ColorTween : public Tween {
    LS_COMPONENT(ColorTween, Tween)
public:
    /// Colour at factor 0.
    Color from = Color::White();
    /// Colour at factor 1.
    Color to = Color::White();

    /// The start colour (`from`).
    Color From() const { return from; }
    /// The end colour (`to`).
    Color To() const { return to; }
    /// The widget's colour now; without a widget, the colour last applied (`from` before the
    /// first sample).
    Color Value() const;

protected:
    void Apply(float value, bool finished) override;

private:
    Color value_;
    bool sampled_ = false;
};

}  // namespace engine::ui
