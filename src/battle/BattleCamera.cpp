#include "src/battle/BattleCamera.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(BattleCamera, "battle.BattleCamera") {}

// The pivot and anchors are built here once the view exists.
void BattleCamera::ConnectPlayer() { connected_ = true; }

}  // namespace battle
