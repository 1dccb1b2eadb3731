#pragma once
// A point of a patrol path; it adds nothing to a battle point.

#include "src/battle/BattlePoint.h"

namespace battle {

/// A point of a patrol path.
class PatrolPoint : public BattlePoint {
    LS_COMPONENT(PatrolPoint, BattlePoint)
};

}  // namespace battle
