#include "src/battle/WeaponArmPlayer.h"

#include "engine/TypeBuilder.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponArmPlayer, "battle.WeaponArmPlayer") { t.Field("weaponId", &WeaponArmPlayer::weaponId); }

}  // namespace battle
