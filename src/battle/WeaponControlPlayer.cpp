#include "src/battle/WeaponControlPlayer.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlPlayer, "battle.WeaponControlPlayer") {
    t.Field("weaponHand", &WeaponControlPlayer::weaponHand);
}

void WeaponControlPlayer::PreLoadObj() {
    engine::Log::Info("加载玩家武器控制组件！+");
    if (!weaponHand.Usable()) engine::Log::Info("Missing weaponHand!");
    engine::Log::Info("加载玩家武器控制组件！-");
}

}  // namespace battle
