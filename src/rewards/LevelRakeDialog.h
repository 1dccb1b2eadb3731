#pragma once
// The sweep dialog of the current level. For now showing it only activates its object and
// logs; its messages go out through OnMsgChange.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace rewards {

/// The sweep dialog.
class LevelRakeDialog : public engine::Behaviour {
    LS_COMPONENT(LevelRakeDialog, engine::Behaviour)
public:
    /// Called with the dialog's object and a message for the player.
    engine::Callback<engine::GameObject*, const std::string&> OnMsgChange;

    /// Shows the dialog for the current level.
    void EnterShow();
};

}  // namespace rewards
