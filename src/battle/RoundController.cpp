/*
 * Advances the level clock and serves one set of paths per frame, chosen by the alarm flag: patrol
 * paths before the alarm, battle paths after it. This code only decides when a role is due and
 * calls RoleBirth on its path; the entry time, first-show flag and rebirth timer live on the path.
 * The first frame that sees the alarm also hands the unborn patrol paths to the path controller,
 * before battle paths are served.
 */
#include "src/battle/RoundController.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattlePathBatch.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/HpDamage.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/LevelData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoundController, "battle.RoundController") {}

PathController* RoundController::GetPathController() const { return pathController.Get(); }

void RoundController::Awake() { pathController = GetComponent<PathController>(); }

void RoundController::Update() {
    const float dt = engine::Time::DeltaTime();
    RoundElapsed += dt;
    PathController* paths = pathController.Get();
    if (paths == nullptr) return;
    if (RoundAlarmRaised) {
        // The latch makes the clearing run once, however long the alarm stays raised.
        if (!alarmSeen_) {
            alarmSeen_ = true;
            ClearUnbornPatrolPaths(*paths);
        }
        const BattlePathSet* set = paths->GetBattlePathSet(EntityType::AllExcludePlayer);
        if (set == nullptr) return;
        // Paths of another type fail the cast and are skipped.
        for (const auto& handle : set->Paths())
            if (auto* path = dynamic_cast<BattlePathEnemy*>(handle.Get())) UpdatePathBirth(path, dt);
        return;
    }
    const PatrolPathSet* set = paths->GetPatrolPathSet(EntityType::AllExcludePlayer);
    if (set == nullptr) return;
    for (const auto& handle : set->Paths()) {
        auto* path = dynamic_cast<PatrolPathEnemy*>(handle.Get());
        // The clock and entry time are compared with <=, so a path with entry time 0 is due on the
        // first update.
        if (path != nullptr && path->isFirstShow && path->comeStageTime <= RoundElapsed) path->RoleBirth();
    }
}

// A first birth depends on the clock alone. A later one needs a dead role whose body is no longer
// shown, then the batch, then the delay.
void RoundController::UpdatePathBirth(BattlePathEnemy* path, float deltaTime) {
    if (path == nullptr || path->IsMaxBirth()) return;
    if (path->isFirstShow) {
        if (path->comeStageTime <= RoundElapsed) path->RoleBirth();
        return;
    }
    const RoleBase* role = path->PathRole();
    const HpDamage* hp = role != nullptr ? role->HpDamage() : nullptr;
    if (hp == nullptr || !hp->IsDead() || hp->ShowDeathBody()) return;
    // This return comes before the timer, so a path born in a batch starts counting its delay only
    // once the whole batch is cleared.
    if (path->navBatch != nullptr && path->bronInBatch && !path->navBatch->IsBatchCleared()) return;
    path->lastKilledTime += deltaTime;
    if (path->lastKilledTime > path->killBackTime) path->RoleBirth();
}

// Only paths still marked isFirstShow are reported; a patrol role already born has to be killed in
// play.
void RoundController::ClearUnbornPatrolPaths(PathController& paths) {
    const PatrolPathSet* set = paths.GetPatrolPathSet(EntityType::AllExcludePlayer);
    if (set == nullptr) return;
    // A copy: clearing adds to other sets while this one is walked.
    const std::vector<engine::Handle<NavPathBase>> patrols = set->Paths();
    for (const auto& handle : patrols) {
        NavPathBase* path = handle.Get();
        if (path == nullptr || !path->isFirstShow) continue;
        engine::Log::Info("警报已拉响，未出现的巡逻角色不再出现！" + path->roleID);
        RoleNavData data;
        data.NavPath = path;
        data.Role = path->PathRole();
        paths.UpdatePatrolClear(data);
    }
}

// Without a current battle UI or a pass controller the death is not reported to anyone.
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
