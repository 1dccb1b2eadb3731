#pragma once
// A point of a battle path: besides the point settings it may carry its own attack rhythm, and
// its stay restarts when a role is reborn on the path.

#include "src/battle/NavPointBase.h"

namespace battle {

/// A point of a battle path: it may carry its own attack rhythm.
class BattlePoint : public NavPointBase {
    LS_COMPONENT(BattlePoint, NavPointBase)
public:
    /// `navAttackInfo` overrides the path's rhythm here.
    bool enableNavAttack = false;
    NavAttackInfo navAttackInfo;

    /// Clears the stay.
    void Reset() override { ResetStay(); }
};

}  // namespace battle
