/*
 * Fills the player's path from its numbered child objects when the component awakes.
 */
#include "src/battle/BattlePathPlayer.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattlePoint.h"

namespace battle {

LS_REGISTER_COMPONENT(BattlePathPlayer, "battle.BattlePathPlayer") {
    t.Field("birthPointIndex", &BattlePathPlayer::birthPointIndex);
}

namespace {
constexpr int kMaxPlayerPoints = 100;
}  // namespace

void BattlePathPlayer::Awake() {
    navPoints.clear();
    // Numbering must have no gaps: with NavPoint1, NavPoint2 and NavPoint4 the loop stops at 3 and
    // the path has two points. A child without a BattlePoint ends it the same way.
    for (int n = 1; n <= kMaxPlayerPoints; ++n) {
        engine::GameObject* child = GetGameObject()->FindChild("NavPoint" + std::to_string(n));
        if (child == nullptr) break;
        BattlePoint* point = child->GetComponent<BattlePoint>();
        if (point == nullptr) {
            engine::Log::Info("Got null path point index=" + std::to_string(n));
            break;
        }
        navPoints.emplace_back(point);
    }
    pointsLoaded = true;
}

}  // namespace battle
