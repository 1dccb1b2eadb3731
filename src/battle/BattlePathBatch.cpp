/*
 * Keeps a wave's death count and, once it reaches the number of listed paths, turns the wave over
 * with exhausted paths already counted.
 */
#include "src/battle/BattlePathBatch.h"

#include "engine/TypeBuilder.h"
#include "src/battle/BattlePathEnemy.h"

namespace battle {

LS_REGISTER_RECORD(BattlePathBatch, "battle.BattlePathBatch") { t.Field("navPaths", &BattlePathBatch::navPaths); }

void BattlePathBatch::RecountKilledPaths() {
    killCount = 0;
    for (const auto& handle : navPaths) {
        BattlePathEnemy* path = handle.Get();
        if (path == nullptr) continue;
        path->bronInBatch = false;
        if (path->IsMaxBirth()) ++killCount;
    }
}

bool BattlePathBatch::IsBatchCleared() {
    // An empty list passes at once, since 0 < 0 is false.
    if (killCount < static_cast<int>(navPaths.size())) return false;
    RecountKilledPaths();
    return true;
}

}  // namespace battle
