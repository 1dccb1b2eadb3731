#pragma once
// The path of an enemy or hostage of the fight: its role is born after the entry time and
// reborn after each death until its birth limit, optionally as part of a batch's waves.

#include "src/battle/NavPathEnemyBase.h"

namespace battle {

class BattlePathBatch;

/// A battle path of an enemy or hostage.
class BattlePathEnemy : public NavPathEnemyBase {
    LS_COMPONENT(BattlePathEnemy, NavPathEnemyBase)
public:
    /// Seconds to wait after the dead body is hidden before a rebirth.
    float killBackTime = 2.0f;
    /// Births allowed; 0 means without limit.
    int maxBirthCount = 0;
    /// Deaths so far.
    int killCount = 0;
    /// Seconds waited for the rebirth.
    float lastKilledTime = 0.0f;
    /// The batch this path belongs to, set by the path controller; null when none.
    BattlePathBatch* navBatch = nullptr;
    /// The role was born in the batch's current wave.
    bool bronInBatch = false;

    /// Counts the death (in the batch too) and logs it.
    void KillRole(const std::shared_ptr<WeaponArmPlayerData>& hit) override;
    /// Marks the birth in the wave, then starts the life.
    void RoleBirth() override;
    /// The base preparation, then the role goes under "PathBattleEnemys".
    void PreLoadObj() override;
    /// Back to waiting with its counts at 0; the points' stays are cleared.
    void Reset() override;
    /// The birth limit is reached.
    bool IsMaxBirth() const { return maxBirthCount != 0 && killCount >= maxBirthCount; }

private:
    std::string RoleText() const;
};

}  // namespace battle
