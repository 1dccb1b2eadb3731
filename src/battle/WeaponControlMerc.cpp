#include "src/battle/WeaponControlMerc.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/WeaponArmPlayer.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlMerc, "battle.WeaponControlMerc") {
    t.Field("weaponHand", &WeaponControlMerc::weaponHand);
}

// The weapon is built here once the weapon objects exist.
void WeaponControlMerc::PreLoadObj() {}

}  // namespace battle
