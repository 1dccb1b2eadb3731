/*
 * Registers the mercenary's path and its birth point index as a field.
 */
#include "src/battle/BattlePathMerc.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(BattlePathMerc, "battle.BattlePathMerc") {
    t.Field("birthPointIndex", &BattlePathMerc::birthPointIndex);
}

}  // namespace battle
