#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/GenderType.h"
#include "src/data/WeaponTypes.h"

namespace data {

/// One mercenary of "Datas/bin_mercenary": identity, carried weapon, base stats and their growth
/// per level, skill, looks and shop price. Keyed by the base id; a star is added by MercStarData.
class MercData {
public:
    /// Mercenary base id; the key in the facade's dictionary.
    std::string ID;
    /// Localization key of the name.
    std::string mName;
    /// Kind of weapon carried (the column holds it one lower).
    WeaponTypes WeaponType = WeaponTypes::Identity;
    /// Weapon-star id carried while none of the player's weapons is given to the mercenary.
    std::string WeaponID;
    /// Factor on the attack of the fired weapon and on the mercenary's power.
    float AtkDiscount = 0.0f;
    /// Mercenary-star id the shop shows and grants.
    std::string ShopSellID;
    /// Highest star; kept for the table, nothing caps stars by it.
    int MaxStar = 0;
    /// Power at level 1.
    int P0PowerP1 = 0;
    /// Power added per level above 1.
    int P0PowerP2 = 0;
    /// Hit points at level 1.
    int P1HpP1 = 0;
    /// Hit points added per level.
    int P1HpP2 = 0;
    /// Attack at level 1.
    int P2AttkP1 = 0;
    /// Attack added per level.
    int P2AttkP2 = 0;
    /// Defence at level 1.
    int P3DefP1 = 0;
    /// Defence added per level.
    int P3DefP2 = 0;
    /// Id of the mercenary's row in the skill table.
    std::string Skill;
    /// Localization key of the description.
    std::string mMercDes;
    /// "Gender" 1 is Male; any other value is Female.
    GenderType Gender = GenderType::Male;
    /// Model name, loaded as "Roles/" + Prefab.
    std::string Prefab;
    /// Avatar sprite name.
    std::string Icon;
    /// Shop price in PriceType items.
    int Price = 0;
    /// Item id of the shop currency: "63003" diamond, "63002" coin.
    std::string PriceType = "63003";

    /// Reads every column of one row.
    void SetData(const nlohmann::json& row);
    /// The localized name.
    std::string Name() const;
    /// The localized name (same as Name).
    std::string GetName() const { return Name(); }
    /// The raw name key.
    const std::string& DBName() const { return mName; }
    /// Stores the raw name key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The localized description.
    std::string MercDes() const;
    /// Stores the raw description key.
    void SetMercDes(std::string key) { mMercDes = std::move(key); }

    /// Power at `level`: P0PowerP1 + P0PowerP2 × (level − 1).
    int GetP0Power(int level) const;
    /// Hit points at `level`.
    int GetP1Hp(int level) const;
    /// Attack at `level`.
    int GetP2Attk(int level) const;
    /// Defence at `level`.
    int GetP3Def(int level) const;
    /// Experience a mercenary at `level` needs to reach the next level (60 at level 1).
    int GetLevelUpExp(int level) const;
    /// Same as GetLevelUpExp, without a record.
    static int LevelUpExp(int level);

    /// All fields with their labels, name and description localized, for logging.
    std::string ToString() const;
};

}  // namespace data
