#include "src/battle/CameraManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/KillCamera.h"

namespace battle {

LS_REGISTER_COMPONENT(CameraManager, "battle.CameraManager") {
    t.Field("battleCamera", &CameraManager::battleCamera);
    t.Field("bulletTimeCamera", &CameraManager::bulletTimeCamera);
    t.Field("killCamera", &CameraManager::killCamera);
    t.Field("enemyPoseCamera", &CameraManager::enemyPoseCamera);
}

engine::Handle<CameraManager> CameraManager::sharedInstance;

CameraManager* CameraManager::Instance() {
    if (!sharedInstance.Usable() && engine::Engine::Current() != nullptr)
        sharedInstance = engine::World::Current().FindFirst<CameraManager>();
    return sharedInstance.Get();
}

void CameraManager::SwitchCamera(SwitchCameraType type) {
    currentCameraType = type;
    engine::Log::Info(engine::Format("切换镜头类型={0}", type));
}

}  // namespace battle
