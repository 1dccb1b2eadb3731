#pragma once
// Fades an alpha from `from` to `to`. The value is applied to a sibling Widget (its colour's
// alpha) or, when there is none, a sibling Panel (its alpha); with neither it is only kept.
// The factor is clamped to [0, 1] here, so overshooting eases never leave the alpha range.

#include "engine/ui/Tween.h"

namespace engine::ui {

/// Tweens a widget's or panel's alpha.
class AlphaTween : public Tween {
    LS_COMPONENT(AlphaTween, Tween)
public:
    /// Alpha at factor 0.
    float from = 1.0f;
    /// Alpha at factor 1.
    float to = 1.0f;

    /// The start alpha (`from`).
    float From() const { return from; }
    /// The end alpha (`to`).
    float To() const { return to; }
    /// The target's alpha now; without a target, the alpha last applied (`from` before the
    /// first sample).
    float Value() const;

protected:
    void Apply(float value, bool finished) override;

private:
    float value_ = 1.0f;
    bool sampled_ = false;
};

}  // namespace engine::ui
