#pragma once
// One equipment piece of "Datas/bin_equip" (stats by equipment level), and the accumulator in
// which a wearer's five pieces are summed. Also the upgrade rules: coin price, materials and
// the upgrade test.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "src/data/EquipUpMaterialData.h"

namespace data {

/// An equipment piece, or a sum of pieces.
class EquipData {
public:
    /// The five equipment categories; a row's ID is one of them.
    static constexpr const char* EquipCategory1 = "50001";
    /// Second category.
    static constexpr const char* EquipCategory2 = "50002";
    /// Third category.
    static constexpr const char* EquipCategory3 = "50003";
    /// Fourth category.
    static constexpr const char* EquipCategory4 = "50004";
    /// Fifth category.
    static constexpr const char* EquipCategory5 = "50005";

    /// The player's held amount of an item id; the upgrade rules ask it for coins and materials.
    using HeldAmount = std::function<int(const std::string& propId)>;

    // --- table columns ---
    /// Category id; the table's key.
    std::string ID;
    /// Localization key of the name.
    std::string DBName;
    /// Icon sprite name.
    std::string Sprite;
    /// Power at level 0.
    float P0Power = 0;
    /// Weapon attack bonus at level 0.
    float P1Attack = 0;
    /// Weapon critical chance bonus at level 0.
    float P2Critical = 0;
    /// Defence at level 0.
    int P3Def = 0;
    /// Hit points at level 0.
    int P4Hp = 0;
    /// Reload reduction in percent at level 0.
    float P5Reload = 0;
    /// Power per level.
    float P0PowerGrowth = 0;
    /// Attack per level.
    float P1AttackGrowth = 0;
    /// Critical chance per level.
    float P2CriticalGrowth = 0;
    /// Defence per level.
    float P3DefGrowth = 0;
    /// Hit points per level.
    float P4HpGrowth = 0;
    /// Reload reduction per level.
    float P5ReloadGrowth = 0;

    // --- values at the level last set ---
    /// Power at EquipLevel.
    float EquipP0Power = 0;
    /// Attack at EquipLevel.
    float EquipP1Attack = 0;
    /// Critical chance at EquipLevel.
    float EquipP2Critical = 0;
    /// Defence at EquipLevel.
    int EquipP3Def = 0;
    /// Hit points at EquipLevel.
    int EquipP4Hp = 0;
    /// Reload reduction at EquipLevel.
    float EquipP5Reload = 0;

    // --- sums of an accumulator ---
    /// Summed power.
    float EnhanceP0Power = 0;
    /// Summed weapon attack bonus.
    float EnhanceP1Attack = 0;
    /// Summed critical chance bonus.
    float EnhanceP2Critical = 0;
    /// Summed defence.
    int EnhanceP3Def = 0;
    /// Summed hit points.
    int EnhanceP4Hp = 0;
    /// Summed reload reduction in percent.
    float EnhanceP5Reload = 0;

    /// Reads one table row.
    void SetData(const nlohmann::json& row);

    /// Power at an equipment level (growth times the level itself).
    float GetP0Power(int level) const;
    /// Attack at a level.
    float GetP1Attack(int level) const;
    /// Critical chance at a level.
    float GetP2Critical(int level) const;
    /// Defence at a level, floored.
    int GetP3Def(int level) const;
    /// Hit points at a level, floored.
    int GetP4Hp(int level) const;
    /// Reload reduction at a level.
    float GetP5Reload(int level) const;

    /// The level last set (1 after construction).
    int EquipLevel() const { return equipLevel_; }
    /// Stores the level and sets the six equipped values to it.
    void SetEquipLevel(int level);
    /// Adds another piece's equipped values to this record's sums.
    void AddEnhance(const EquipData& other);
    /// The summed hit points.
    int GetEnhanceP4Hp() const { return EnhanceP4Hp; }

    /// Localized name.
    std::string Name() const;
    /// "ID=.. Name=.. Sprite=.. P0Power=.." in column order.
    std::string ToString() const;

    /// Sums a wearer's five pieces at the wearer's levels into a fresh accumulator; a missing piece is skipped.
    static EquipData SumEquipment(const std::function<int(const std::string& category)>& levelOf);

    // --- upgrade rules ---
    /// Coins for raising a piece from `level`: floor(level^1.8 * 10 + 90).
    static int GetNum(int level);
    /// Material item id "65" + quality + two-digit category; an unknown category logs and gives "".
    static std::string GetEquipTypeId(const std::string& category, int quality);
    /// The material of one quality needed to raise `category` from `level`.
    static EquipUpMaterialData GetUpgradeMaterial(const std::string& category, int level, int quality);
    /// The five materials of qualities 1..5.
    static std::vector<EquipUpMaterialData> GetUpgradeMaterials(const std::string& category, int level);
    /// True when every material of non-zero amount is held in that amount; an unknown item is never held.
    static bool HasEnoughMaterials(const std::vector<EquipUpMaterialData>& materials, const HeldAmount& held);
    /// HasEnoughMaterials of GetUpgradeMaterials(category, level).
    static bool HasEnoughMaterials(const std::string& category, int level, const HeldAmount& held);
    /// Whether a piece at `level` can be raised: reason 1 at the maximum, 2 too few coins, 3 too few materials, else 0.
    static bool CheckCanUpgrade(const std::string& category, int level, int maxLevel, const HeldAmount& held,
                                int& reason);

private:
    int equipLevel_ = 1;
};

}  // namespace data
