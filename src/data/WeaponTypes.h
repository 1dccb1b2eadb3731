#pragma once

#include "engine/EnumRegistry.h"

namespace data {

/// The kinds of weapon. The weapon and mercenary tables write them one lower (1 Rifle .. 8 Empty).
enum class WeaponTypes {
    Identity = 0,
    All = 1,
    Rifle = 2,
    Snipe = 3,
    Grenade = 4,
    Rpg = 5,
    Knife = 6,
    Gatling = 7,
    Scatter = 8,
    Empty = 9
};

/// Who may carry a weapon kind.
enum class WeaponOwner { All = 0, Player = 1, Enemy = 2 };

}  // namespace data

LS_ENUM(data::WeaponTypes, Identity, All, Rifle, Snipe, Grenade, Rpg, Knife, Gatling, Scatter, Empty);
LS_ENUM(data::WeaponOwner, All, Player, Enemy);
