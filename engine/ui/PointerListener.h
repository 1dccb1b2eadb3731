#pragma once
// Pointer events of one object, for code that wants them without writing a component: the
// interface event system raises them, game code adds handlers (Add) or replaces them (Set).
// Each event passes the object the pointer acted on.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine::ui {

/// The pointer events of the object it sits on.
class PointerListener : public Behaviour {
    LS_COMPONENT(PointerListener, Behaviour)
public:
    /// The listener of `object`, added when it has none; nullptr for a null object.
    static PointerListener* Get(GameObject* object);

    /// Pressed and released over the object without a drag.
    Event<GameObject*> onClick;
    /// Pressed (true) or released (false).
    Event<GameObject*, bool> onPress;
    /// A drag began on the object.
    Event<GameObject*> onDragStart;
    /// The pointer moved by the delta while dragging.
    Event<GameObject*, Vec2> onDrag;
    /// The drag ended.
    Event<GameObject*> onDragEnd;
};

}  // namespace engine::ui
