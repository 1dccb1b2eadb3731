#include "src/rewards/LevelRakeDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"

namespace rewards {

LS_REGISTER_COMPONENT(LevelRakeDialog, "rewards.LevelRakeDialog") {}

void LevelRakeDialog::EnterShow() {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    engine::Log::Info("扫荡关卡 " + (level ? level->ID : std::string()));
    GetGameObject()->SetActive(true);
}

}  // namespace rewards
