#pragma once
// One row of a battle's damage table: how much damage the player or one mercenary dealt.

#include <string>

#include "engine/EnumRegistry.h"

namespace battle {

/// One shooter's damage in a battle.
class AtkStatisticData {
public:
    enum class PlayerRoleType { Player = 0, Merc = 1 };

    PlayerRoleType itemType = PlayerRoleType::Player;
    /// Sprite name of the shooter: the player's skin sprite or the mercenary's icon.
    std::string Icon;
    /// Damage dealt so far.
    int Atk = 0;
};

}  // namespace battle

LS_ENUM(battle::AtkStatisticData::PlayerRoleType, Player, Merc);
