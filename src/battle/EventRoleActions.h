#pragma once
// A flag on a child of an enemy's object that its clips may set: while it is set, the enemy
// hides its snipe line when it attacks or is hit.

#include "engine/Component.h"

namespace battle {

/// Lock of an enemy's actions, set by its animation.
class EventRoleActions : public engine::Behaviour {
    LS_COMPONENT(EventRoleActions, engine::Behaviour)
public:
    bool ActionsLocked() const { return actionsLocked_; }
    void SetActionsLocked(bool locked) { actionsLocked_ = locked; }

private:
    bool actionsLocked_ = false;
};

}  // namespace battle
