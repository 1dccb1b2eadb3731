#pragma once
// A progress bar the player can drag. Besides the bar's onChange it reports clicks and the end
// of a drag (where a game usually applies the setting).
//
// Rules:
// - The Widget on the slider's object is its track and click area (turned on when it wakes);
//   SetValueFromPoint maps a world point along the track's width to a value, left edge 0.
// - Click() and DragEnd() are called by the event system; they do nothing while the slider is
//   inactive or its component disabled.

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/ProgressBar.h"

namespace engine::ui {

/// A draggable bar with a value in [0, 1].
class Slider : public ProgressBar {
    LS_COMPONENT(Slider, ProgressBar)
public:
    /// Raised with the slider's object when it is clicked.
    Event<GameObject*> onClick;
    /// Raised with the slider's object when a drag on it ends.
    Event<GameObject*> onDragEnd;

    /// A click on the slider.
    void Click();
    /// The end of a drag on the slider.
    void DragEnd();
    /// Sets the value from a world point over the track; ignored when the track has no width.
    void SetValueFromPoint(Vec2 worldPoint);

protected:
    void Awake() override;
};

}  // namespace engine::ui
