#pragma once
// One skin of the player's character, a row of "Datas/bin_players": model, avatar, gender,
// shop price and the bonuses it gives the worn weapon and the player's totals.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/GenderType.h"
#include "src/data/RoleSkinData.h"

namespace data {

/// A player skin; its role type is always Player.
class PlayerSkinData : public RoleSkinData {
public:
    /// Character model ("Roles/" + Prefab).
    std::string Prefab;
    /// Avatar sprite name.
    std::string Sprite;
    /// Picks the weapon's male or female animation set.
    GenderType Gender = GenderType::Male;
    /// Localization key of the name.
    std::string DBName;
    /// Item id of the price's currency (also its sprite).
    std::string PriceType;
    /// Shop price.
    int Price = 0;
    /// Power bonus.
    float P0Power = 0;
    /// Weapon attack bonus.
    float P1Attack = 0;
    /// Weapon critical chance bonus, percent.
    float P2Critical = 0;
    /// Weapon fire-rate bonus (rifles, gatlings, scatter guns only).
    float P3Rate = 0;
    /// Weapon magazine bonus (rifles, gatlings, scatter guns only).
    int P4Mag = 0;
    /// Reduction of the weapon's reload time, seconds.
    float P5Reload = 0;
    /// Weapon accuracy bonus.
    float P6Acc = 0;
    /// Reduction of the weapon's accuracy drop per shot.
    float P7AccDrop = 0;
    /// Weapon accuracy recovery bonus.
    float P8AccRecover = 0;
    /// Agility, shown on the shop card only.
    int P9Agility = 0;
    /// Hit-point bonus of the character.
    int P10Hp = 0;
    /// Defence bonus of the character.
    int P11Def = 0;

    /// Reads one table row; the role type becomes Player.
    void SetData(const nlohmann::json& row);
    /// Localized name.
    std::string Name() const;
    /// "ID=.. Prefab=.. Sprite=.. Gender=.. Name=.. P0Power=.. .. P11Def=.." (no price).
    std::string ToString() const override;
};

}  // namespace data
