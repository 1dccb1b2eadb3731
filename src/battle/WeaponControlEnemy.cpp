#include "src/battle/WeaponControlEnemy.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlEnemy, "battle.WeaponControlEnemy") {}

// The weapons are built, shown and fired here once the weapon objects exist.
void WeaponControlEnemy::PreLoadObj() {}
void WeaponControlEnemy::Birth() {}
void WeaponControlEnemy::Fire() {}
void WeaponControlEnemy::MakeMuzzleFire() {}

}  // namespace battle
