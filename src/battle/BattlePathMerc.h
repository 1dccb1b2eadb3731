#pragma once
// The place of one mercenary on the level: the path controller gives it the mercenary, which
// starts on the birth point.

#include "src/battle/NavPathBase.h"

namespace battle {

/// A mercenary's path.
class BattlePathMerc : public NavPathBase {
    LS_COMPONENT(BattlePathMerc, NavPathBase)
public:
    /// The point on which the mercenary starts.
    int birthPointIndex = 0;

    /// Only marks the role as not yet born.
    void PreLoadObj() override { isFirstShow = true; }
};

}  // namespace battle
