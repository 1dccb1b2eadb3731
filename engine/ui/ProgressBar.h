#pragma once
// A bar showing a value in [0, 1].
//
// Rules:
// - SetValue clamps to [0, 1] (a caller passing 100 gets 1) and raises onChange once per real
//   change; Value() reads clamped, and the value read from data is clamped when the bar wakes.
// - A Filled foreground sprite gets the value as its fill amount on wake and on every change.
// Defaults: value 1 (full).

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine::ui {

class Sprite;

/// A value in [0, 1] shown by a filled sprite.
class ProgressBar : public Behaviour {
    LS_COMPONENT(ProgressBar, Behaviour)
public:
    /// The value in [0, 1]; change it with SetValue().
    float value = 1;
    /// Optional sprite whose fill amount follows the value (when it is a Filled sprite).
    Handle<Sprite> foreground;
    /// Raised with the new value on each real change.
    Event<float> onChange;

    /// The value, clamped to [0, 1].
    float Value() const;
    /// Sets the value, clamped to [0, 1].
    void SetValue(float v);

protected:
    void Awake() override;

private:
    void ApplyForeground() const;
};

}  // namespace engine::ui
