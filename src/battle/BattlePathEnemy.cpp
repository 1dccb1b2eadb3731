/*
 * Adds death counts and wave marks to the base path's life cycle. A death is counted on the path
 * and on its batch, whose own total decides when the wave is over. Birth and reset set the state
 * here before the base runs, while the pre-load step runs the base first and then looks for the
 * role to move.
 */
#include "src/battle/BattlePathEnemy.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattlePathBatch.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/RoleBase.h"
#include "src/data/RoleSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(BattlePathEnemy, "battle.BattlePathEnemy") {
    t.Field("killBackTime", &BattlePathEnemy::killBackTime);
    t.Field("maxBirthCount", &BattlePathEnemy::maxBirthCount);
}

std::string BattlePathEnemy::RoleText() const {
    const RoleBase* role = PathRole();
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    return skin != nullptr ? skin->ToString() : std::string();
}

void BattlePathEnemy::KillRole(const std::shared_ptr<WeaponArmPlayerData>&) {
    ++killCount;
    // A path outside any batch counts for itself alone.
    if (navBatch != nullptr) ++navBatch->killCount;
    engine::Log::Info(engine::Format("击杀角色{0}/{1} {2}", killCount, maxBirthCount, RoleText()));
}

void BattlePathEnemy::RoleBirth() {
    bronInBatch = true;
    lastKilledTime = 0.0f;
    NavPathEnemyBase::RoleBirth();
}

void BattlePathEnemy::PreLoadObj() {
    NavPathEnemyBase::PreLoadObj();
    RoleBase* role = PathRole();
    if (role == nullptr) return;
    if (BattlePoolManager* pools = BattlePoolManager::Instance())
        role->GetGameObject()->SetParent(pools->GetTempGoRoot(BattlePoolManager::kPathBattleEnemys));
}

void BattlePathEnemy::Reset() {
    // Logged before the counts are cleared, so the line shows the finished run's deaths.
    engine::Log::Info(engine::Format("重置路径{0}/{1} {2}", killCount, maxBirthCount, RoleText()));
    killCount = 0;
    lastKilledTime = 0.0f;
    bronInBatch = false;
    NavPathEnemyBase::Reset();
}

}  // namespace battle
