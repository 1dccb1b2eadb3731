#include "src/battle/KillCamera.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(KillCamera, "battle.KillCamera") {}

void KillCamera::StartEffect() { engine::Log::Info("显示击杀镜头！"); }

void KillCamera::StopEffect() { engine::Log::Info("停止击杀镜头！"); }

}  // namespace battle
