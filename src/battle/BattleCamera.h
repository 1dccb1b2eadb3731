#pragma once
// The player's view during a battle. For now only the connection the level flow makes once
// the player is placed; the view itself comes with the cameras.

#include "engine/Component.h"

namespace battle {

/// The over-the-shoulder battle view (on the main camera's object).
class BattleCamera : public engine::Behaviour {
    LS_COMPONENT(BattleCamera, engine::Behaviour)
public:
    /// Builds the view around the player's role.
    void ConnectPlayer();
    /// The player was connected.
    bool IsConnected() const { return connected_; }

private:
    bool connected_ = false;
};

}  // namespace battle
