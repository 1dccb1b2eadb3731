#include "src/battle/EnemyPoseCamera.h"

#include "engine/Transform.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(EnemyPoseCamera, "battle.EnemyPoseCamera") {}

void EnemyPoseCamera::SetNavPoseCamera(const NavPoseCamera* pose) {
    if (pose != nullptr)
        pose_ = *pose;
    else
        pose_.reset();
}

void EnemyPoseCamera::StartEffect() { engine::Log::Info("显示敌人特写镜头！"); }

void EnemyPoseCamera::StopEffect() { engine::Log::Info("停止敌人特写镜头！"); }

}  // namespace battle
