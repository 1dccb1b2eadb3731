#pragma once
// The player character's base values at one role level, and the class-level questions the
// battle asks about a role's kind.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/RoleType.h"

namespace data {

/// One row of "Datas/bin_roles".
class RoleData {
public:
    /// Role level; the table key.
    int Level = 1;
    /// Energy cap at this level.
    int Energy = 0;
    /// The player's base hit points at this level.
    int Hp = 0;
    /// The player's base attack at this level.
    int Attack = 0;
    /// The player's base defence at this level.
    int Def = 0;
    /// Experience needed to reach the next level; 0 on the top level.
    int NextExp = 0;

    /// Reads "Level", "Energy", "Hp", "Attack", "Def" and "NextExp".
    void SetData(const nlohmann::json& row);
    /// "Level=.. Energy=.. Hp=.. Attack=.. Def=.. NextExp=..".
    std::string ToString() const;

    /// The player.
    static bool IsPlayerType(data::RoleType type);
    /// A mercenary.
    static bool IsMercType(data::RoleType type);
    /// The player or a mercenary.
    static bool IsFriendlyType(data::RoleType type);
    /// A boss.
    static bool IsBossType(data::RoleType type);
    /// A VIP enemy.
    static bool IsVipType(data::RoleType type);
    /// Any enemy kind, VIP to chest.
    static bool IsEnemyType(data::RoleType type);
    /// A person: hostage to rocket soldier.
    static bool IsHumanType(data::RoleType type);
    /// Something that explodes when destroyed: bodies, road blocks, oil drums, tanks, helicopters.
    static bool IsExplodingType(data::RoleType type);
    /// One of the special enemies whose kills are counted apart.
    static bool IsSpecialRoleId(const std::string& id);
};

}  // namespace data
