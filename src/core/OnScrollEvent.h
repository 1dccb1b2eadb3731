#pragma once
// Scroll handlers that do nothing: an object with it takes scroll messages without passing
// them on.

#include "engine/Component.h"

namespace core {

/// Swallows scroll messages.
class OnScrollEvent : public engine::Behaviour {
    LS_COMPONENT(OnScrollEvent, engine::Behaviour)
public:
    /// Scroll without a delta: nothing happens.
    void OnScroll() {}
    /// Scroll by `delta`: nothing happens.
    void OnScroll(float delta) { (void)delta; }
};

}  // namespace core
