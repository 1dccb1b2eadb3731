#pragma once
// A level's pass condition. The level record builds it from its table columns; the battle
// counts kills against it and judges it.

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
};

}  // namespace data

LS_ENUM(data::CondPassType, Identity, KillAllEnemy, KillAllBoss, KillNSpecailEnemy);
