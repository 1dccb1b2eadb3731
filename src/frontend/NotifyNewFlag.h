#pragma once
// The red-dot badge on a button.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// A badge that shows when there is something new.
class NotifyNewFlag : public engine::Behaviour {
    LS_COMPONENT(NotifyNewFlag, engine::Behaviour)
public:
    /// The badge.
    engine::Handle<engine::GameObject> goNew;

    /// Shows or hides the badge.
    void Refresh(bool hasNew);
};

}  // namespace frontend
