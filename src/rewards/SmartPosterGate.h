#pragma once
// Whether a poster trigger point may fire now. The game-start and battle-back points fire only
// on their screen transition (the battle-back one at most once per interval) and stamp the
// time when they do, the lost-level point only for the levels the cloud record names, the
// external-pay packs only when the cloud record enables them and the host supports them; no
// point fires while a tutorial step runs. The gate keeps no state of its own.

#include "src/rewards/SmartPosterType.h"

namespace rewards {

/// The poster trigger gates.
class SmartPosterGate {
public:
    /// The point's condition, and no tutorial step running (the condition is asked first).
    static bool CanShow(SmartPosterType type);
    /// After the login panel; stamps PosterLastTime.
    static bool CanShowOnGameStart();
    /// Back from a battle once the interval has passed; stamps PosterLastTime.
    static bool CanShowOnBattleBack();
    static bool CanShowOnLose();
    static bool CanShowPackPT();
    static bool CanShowPackDeluxe();
    static bool CanShowPackSenior();
};

}  // namespace rewards
