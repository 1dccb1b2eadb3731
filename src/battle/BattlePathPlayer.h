#pragma once
// The player's path. It loads its points itself when it is created, whatever the level's path
// form: children "NavPoint" + 1, 2, ... each with a battle point, left visible.

#include "src/battle/NavPathBase.h"

namespace battle {

/// The player's path.
class BattlePathPlayer : public NavPathBase {
    LS_COMPONENT(BattlePathPlayer, NavPathBase)
public:
    /// The point on which the player starts.
    int birthPointIndex = 0;

protected:
    void Awake() override;
};

}  // namespace battle
