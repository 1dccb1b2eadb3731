#pragma once

#include "engine/EnumRegistry.h"

namespace data {

/// The kind of every role and target in battle. Enemy kinds (8 to 16) come from the enemy
/// table; level kill conditions name them too.
enum class RoleType {
    Identity = 0,
    ExplodeBody = 1,
    FixedBlock = 2,
    RoadBlock = 3,
    OilDrum = 4,
    Player = 5,
    Merc = 6,
    Hostage = 7,
    EnemyVip = 8,
    EnemyBoss = 9,
    EnemyRifle = 10,
    EnemySnipe = 11,
    EnemyGrenade = 12,
    EnemyRpg = 13,
    EnemyTank = 14,
    EnemyHelicopter = 15,
    EnemyBox = 16
};

}  // namespace data

LS_ENUM(data::RoleType, Identity, ExplodeBody, FixedBlock, RoadBlock, OilDrum, Player, Merc, Hostage, EnemyVip,
        EnemyBoss, EnemyRifle, EnemySnipe, EnemyGrenade, EnemyRpg, EnemyTank, EnemyHelicopter, EnemyBox);
