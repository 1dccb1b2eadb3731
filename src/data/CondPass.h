#pragma once
// A level's pass condition. The level record builds it from its table columns; the battle
// counts kills against it and judges it.

#include <string>

#include "engine/EnumRegistry.h"
#include "src/data/RoleType.h"

namespace data {

/// What passing a level asks for.
enum class CondPassType { Identity = 0, KillAllEnemy = 1, KillAllBoss = 2, KillNSpecailEnemy = 3 };

/// The pass condition of one level.
class CondPass {
public:
    /// Kind of the condition.
    CondPassType condPassType = CondPassType::KillAllEnemy;
    /// The kind of enemy to kill; Identity for any.
    data::RoleType killType = data::RoleType::Identity;
    /// How many of killType must fall (KillNSpecailEnemy).
    int killCount = 0;
    /// Whether the condition names a particular kind of enemy.
    bool IsKillSpecial = false;
    /// Progress, written by the pass controller.
    int KilledCount = 0;
    /// Result of the last test, or set by the pass controller (all enemies or bosses cleared).
    bool IsCompleted = false;

    /// Progress back to none; the target stays.
    void ResetProgress();
    /// KillNSpecailEnemy: enough kills; every other kind keeps IsCompleted as it is.
    bool CheckCompleted();
    /// The text of the pass tips.
    std::string ToString() const;
};

}  // namespace data

LS_ENUM(data::CondPassType, Identity, KillAllEnemy, KillAllBoss, KillNSpecailEnemy);
