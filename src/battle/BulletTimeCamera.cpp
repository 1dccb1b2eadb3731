#include "src/battle/BulletTimeCamera.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"

namespace battle {

LS_REGISTER_COMPONENT(BulletTimeCamera, "battle.BulletTimeCamera") {}

void BulletTimeCamera::StartEffect() { engine::Log::Info("显示子弹时间镜头！"); }

void BulletTimeCamera::StopEffect() { engine::Log::Info("停止子弹时间镜头！"); }

}  // namespace battle
