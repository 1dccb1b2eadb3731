#include "src/battle/BulletTimeCamera.h"

#include "engine/TypeBuilder.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"

namespace battle {

LS_REGISTER_COMPONENT(BulletTimeCamera, "battle.BulletTimeCamera") {}

}  // namespace battle
