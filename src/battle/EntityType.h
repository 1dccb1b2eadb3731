#pragma once
// The keys of the path sets: an enemy path's entity type is its role type + 2, a hostage's
// path is `Hostage`, and the groups `AllExcludePlayer` and `AllEnemy` gather the others.

#include "engine/EnumRegistry.h"
#include "src/data/RoleType.h"

namespace battle {

/// Key of a path set.
enum class EntityType {
    Identity = 0,
    ExplodeBody = 1,
    FixedBlock = 2,
    RoadBlock = 3,
    OilDrum = 4,
    Player = 5,
    Merc = 6,
    AllExcludePlayer = 7,
    Hostage = 8,
    AllEnemy = 9,
    EnemyVip = 10,
    EnemyBoss = 11,
    EnemyRifle = 12,
    EnemySnipe = 13,
    EnemyGrenade = 14,
    EnemyRpg = 15,
    EnemyTank = 16,
    EnemyHelicopter = 17,
    EnemyBox = 18
};

/// The set of an enemy role's own kind (its role type + 2).
inline EntityType EnemyEntityType(data::RoleType type) { return static_cast<EntityType>(static_cast<int>(type) + 2); }

/// How a level's paths find their points.
enum class PathVersion {
    /// Points are children named "NavPoint" + 1, 2, ...
    PathVersion1 = 0,
    /// Points are linked to each other.
    PathVersion2 = 1
};

}  // namespace battle

LS_ENUM(battle::EntityType, Identity, ExplodeBody, FixedBlock, RoadBlock, OilDrum, Player, Merc, AllExcludePlayer,
        Hostage, AllEnemy, EnemyVip, EnemyBoss, EnemyRifle, EnemySnipe, EnemyGrenade, EnemyRpg, EnemyTank,
        EnemyHelicopter, EnemyBox);
LS_ENUM(battle::PathVersion, PathVersion1, PathVersion2);
