#pragma once
// One kind of enemy, hostage or chest. The table's records are templates: the battle copies
// one with AssignFrom for each enemy it prepares and sets the copy's level.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "src/core/Dic.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponTypes.h"

namespace data {

/// One row of "Datas/bin_enemys".
class EnemySkinData : public RoleSkinData {
public:
    /// Localization key of the name.
    std::string mName;
    /// Role object, loaded from "Roles/" + this name.
    std::string Prefab;
    /// The main weapon.
    std::string WeaponId;
    /// Further weapon ids joined by "-", one per extra weapon mount.
    std::string AddedWeaponIds;
    /// Hit points at level 1.
    int LevelHp1 = 0;
    /// Hit points at the top level.
    int LevelHp100 = 0;
    /// Defence at level 1.
    int LevelDef1 = 0;
    /// Defence at the top level.
    int LevelDef100 = 0;
    /// Resistances by weapon key, e.g. "r1:30-r3:20".
    std::string Rss;
    /// Coins granted for a kill, if above 0.
    int DropCoin = 0;
    /// Diamonds granted for a kill, if above 0.
    int DropDiamond = 0;
    /// The top level.
    int LevelMax = 100;
    /// Hit points gained per level.
    float RateP0Hp = 0;
    /// Defence gained per level.
    float RateP1Def = 0;

    /// Reads one row, the per-level rates and the resistances; the level stays as it was.
    void SetData(const nlohmann::json& row);
    /// Copies another record's columns, rates and level, and rebuilds the derived values.
    void AssignFrom(const EnemySkinData& other);

    /// The raw name key.
    const std::string& DBName() const { return mName; }
    /// Replaces the raw name key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The localized name.
    std::string Name() const;

    /// The enemy's level; 1 in a new record.
    int EquipLevel() const { return equipLevel_; }
    /// Sets the level and the hit points and defence at it.
    void SetEquipLevel(int level);
    /// Hit points at the level set (0 until a level is set).
    int EquipP0Hp() const { return equipP0Hp_; }
    /// Defence at the level set (0 until a level is set).
    int EquipP1Def() const { return equipP1Def_; }
    /// Hit points at a level.
    int GetHpByLevel(int level) const;
    /// Defence at a level.
    int GetDefByLevel(int level) const;

    /// The extra weapon ids; empty when AddedWeaponIds is blank.
    std::vector<std::string> GetAddedWeaponIds() const;

    /// Resistance of each key, in the order written.
    const core::Dic<std::string, float>& RssDic() const { return mRssDic_; }
    /// Any resistance at all.
    bool HasRss() const;
    /// A resistance against this weapon type.
    bool HasRss(WeaponTypes type) const;
    /// The resistance against a weapon type (rifle, sniper rifle, gatling, scatter gun only).
    bool TryGetWeaponRss(WeaponTypes type, float& value) const;
    /// Damage multiplier against a weapon type: (100 - resistance) / 100.
    float GetDamageFactor(WeaponTypes type) const;
    /// "r1" Rifle, "r2" Snipe, "r3" Gatling, "r4" Scatter, anything else Identity.
    static WeaponTypes RssKeyToWeaponType(const std::string& key);

    /// All columns with their labels, for logs.
    std::string ToString() const override;

private:
    void ParseRss();

    int equipLevel_ = 1;
    int equipP0Hp_ = 0;
    int equipP1Def_ = 0;
    core::Dic<std::string, float> mRssDic_;
};

}  // namespace data
