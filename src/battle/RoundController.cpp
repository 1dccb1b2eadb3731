#include "src/battle/RoundController.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleNavData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/LevelData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoundController, "battle.RoundController") {}

PathController* RoundController::GetPathController() const { return pathController.Get(); }

void RoundController::Awake() { pathController = GetComponent<PathController>(); }

void RoundController::Update() { RoundElapsed += engine::Time::DeltaTime(); }

void RoundController::OnRoleKilled(const RoleNavData& data) {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    if (PassController* pass = ui != nullptr ? ui->GetPassController() : nullptr) pass->OnRoleKilled(data);
}

void RoundController::Reset() {
    engine::Log::Info("重置回合控制数据+");
    RoundElapsed = 0.0f;
    engine::Log::Info("重置回合控制数据-");
}

void RoundController::Clean() {
    engine::Log::Info("清空回合中数据+");
    engine::Log::Info("清空回合中数据-");
}

}  // namespace battle
