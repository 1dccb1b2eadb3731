/*
 * Registers the battle point with its own attack rhythm and the flag enabling it.
 */
#include "src/battle/BattlePoint.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(BattlePoint, "battle.BattlePoint") {
    t.Field("enableNavAttack", &BattlePoint::enableNavAttack);
    t.Field("navAttackInfo", &BattlePoint::navAttackInfo);
}

}  // namespace battle
