#pragma once
// A group of battle paths that returns as a wave: a path born in the current wave is reborn
// only once every other path of the batch has had a death (exhausted paths keep counting).

#include <vector>

#include "engine/Handle.h"
#include "engine/TypeRegistry.h"

namespace battle {

class BattlePathEnemy;

/// The paths of one wave (set on the level object).
class BattlePathBatch {
    LS_RECORD(BattlePathBatch)
public:
    /// Paths of the batch killed in the current wave.
    int killCount = 0;
    /// The paths of the batch.
    std::vector<engine::Handle<BattlePathEnemy>> navPaths;

    /// Starts counting the wave again.
    void ResetProgress() { killCount = 0; }
    /// Counts the exhausted paths as killed and frees every path for the next wave.
    void RecountKilledPaths();
    /// False while the wave has deaths to come; otherwise recounts and is true.
    bool IsBatchCleared();
};

}  // namespace battle
