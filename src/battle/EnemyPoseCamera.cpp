#include "src/battle/EnemyPoseCamera.h"

#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(EnemyPoseCamera, "battle.EnemyPoseCamera") {}

void EnemyPoseCamera::SetNavPoseCamera(const NavPoseCamera* pose) {
    if (pose != nullptr)
        pose_ = *pose;
    else
        pose_.reset();
}

}  // namespace battle
