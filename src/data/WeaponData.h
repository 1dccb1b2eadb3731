#pragma once
// One weapon kind of "Datas/bin_weapons": values at level 1 and at the preset maximum level,
// joined by a straight line. The same class is the working copy of a weapon in use: callers
// copy a base record (UpdateData), set the owned weapon's level and add the wearer's bonuses.
// Base records in the facade are never levelled or given bonuses.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/WeaponTypes.h"

namespace data {

class EquipData;
class PlayerSkinData;
class RoleData;
struct TotalData;

/// A weapon kind, or a levelled copy of one.
class WeaponData {
public:
    /// The preset maximum level of a row without its own "PresetMaxLevel".
    static constexpr int DefaultPresetMaxLevel = 60;

    // --- table columns, in reading order ---
    /// Key of the weapon kind.
    std::string WeaponBaseID;
    /// Kind of weapon (the column holds it one lower).
    WeaponTypes WeaponType = WeaponTypes::Identity;
    /// Grade: 1..4 show as D..A, anything else as S.
    int Rank = 0;
    /// Who may carry it (carried only).
    WeaponOwner Owner = WeaponOwner::All;
    /// Localization key of the name.
    std::string DBName;
    /// Localization key of the description.
    std::string DBDsc;
    /// Model, loaded as "Weapons/" + Prefab.
    std::string Prefab;
    /// Icon sprite name.
    std::string Sprite;
    /// Animation controller of a male wearer ("Roles/" + AnimMale).
    std::string AnimMale;
    /// Animation controller of a female wearer ("Roles/" + AnimFemale).
    std::string AnimFemale;
    /// Power at level 1.
    float P0Power = 0;
    /// Attack at level 1.
    float P1Attack = 0;
    /// Critical chance in percent at level 1.
    float P2Critical = 0;
    /// Shots per second at level 1.
    float P3Rate = 0;
    /// Magazine size at level 1.
    int P4Mag = 0;
    /// Reload seconds at level 1.
    float P5Reload = 0;
    /// Full accuracy at level 1.
    float P6Acc = 0;
    /// Accuracy lost per shot at level 1.
    float P7AccDrop = 0;
    /// Accuracy regained per second at level 1.
    float P8AccRecover = 0;
    /// Bullet speed; does not grow.
    float P9BulletSpeed = 800;
    /// Rocket flight speed; does not grow.
    float P10BulletSpeedAcc = 0;
    /// Armour pierce at level 1.
    int P11Pierce = 0;
    /// Warheads per shot at level 1.
    int P12Warhead = 0;
    /// Reach of the aiming ray; does not grow.
    float P13AttkDist = 0;
    /// Percent of shots that stagger; does not grow.
    float P14Crick = 0;
    /// The level whose values are the Max columns; a row may name its own.
    int PresetMaxLevel = DefaultPresetMaxLevel;
    /// Power at the preset maximum level.
    float MaxP0Power = 0;
    /// Attack at the preset maximum level.
    float MaxP1Attack = 0;
    /// Critical chance at the preset maximum level.
    float MaxP2Critical = 0;
    /// Fire rate at the preset maximum level.
    float MaxP3Rate = 0;
    /// Magazine size at the preset maximum level.
    int MaxP4Mag = 0;
    /// Reload time at the preset maximum level.
    float MaxP5Reload = 0;
    /// Accuracy at the preset maximum level.
    float MaxP6Acc = 0;
    /// Accuracy drop at the preset maximum level.
    float MaxP7AccDrop = 0;
    /// Accuracy recovery at the preset maximum level.
    float MaxP8AccRecover = 0;
    /// Pierce at the preset maximum level.
    int MaxP11Pierce = 0;
    /// Warheads at the preset maximum level.
    int MaxP12Warhead = 0;
    /// Power-hit damage in percent of the equipped attack.
    int PowerHitAtk = 0;
    /// Power hits allowed per battle; 0 means none.
    int PowerHitAmount = 0;

    // --- growth per level, from ComputeLevelRates ---
    /// Power per level.
    float RateP0Power = 0;
    /// Attack per level.
    float RateP1Attack = 0;
    /// Critical chance per level.
    float RateP2Critical = 0;
    /// Fire rate per level.
    float RateP3Rate = 0;
    /// Magazine per level.
    float RateP4Mag = 0;
    /// Reload time per level.
    float RateP5Reload = 0;
    /// Accuracy per level.
    float RateP6Acc = 0;
    /// Accuracy drop per level.
    float RateP7AccDrop = 0;
    /// Accuracy recovery per level.
    float RateP8AccRecover = 0;
    /// Pierce per level.
    float RateP11Pierce = 0;
    /// Warheads per level.
    float RateP12Warhead = 0;

    // --- equipped values of a levelled copy ---
    /// Power at the equipped level plus bonuses.
    float equipP0Power = 0;
    /// Attack at the equipped level plus bonuses.
    float equipP1Attack = 0;
    /// Critical chance at the equipped level plus bonuses.
    float equipP2Critical = 0;
    /// Fire rate at the equipped level plus bonuses.
    float equipP3Rate = 0;
    /// Magazine at the equipped level plus bonuses.
    int equipP4Mag = 0;
    /// Reload time at the equipped level after bonuses.
    float equipP5Reload = 0;
    /// Accuracy at the equipped level plus bonuses.
    float equipP6Acc = 0;
    /// Accuracy drop at the equipped level after bonuses.
    float equipP7AccDrop = 0;
    /// Accuracy recovery at the equipped level plus bonuses.
    float equipP8AccRecover = 0;
    /// Bullet speed of the copy.
    float equipP9BulletSpeed = 800;
    /// Rocket flight speed of the copy.
    float equipP10BulletSpeedAcc = 0;
    /// Pierce at the equipped level.
    int equipP11Pierce = 0;
    /// Warheads at the equipped level.
    int equipP12Warhead = 0;

    // --- reading and copying ---
    /// Reads one table row, then computes the growth rates; the equipped state is left alone. A
    /// "PresetMaxLevel" missing or below 2 gives DefaultPresetMaxLevel (the latter with a warning).
    void SetData(const nlohmann::json& row);
    /// Rate = (Max - base) / (PresetMaxLevel - 1) for each growing value.
    void ComputeLevelRates();
    /// Copies every column of `source` (its PresetMaxLevel too), recomputes the rates and takes its
    /// level; null logs and keeps this record.
    void UpdateData(const WeaponData* source);
    /// A table value 1..8 as a weapon kind (value + 1); anything else logs and gives Identity.
    static WeaponTypes ToWeaponType(int value);

    // --- values at a level (straight line; exactly the Max column at PresetMaxLevel) ---
    /// Power at a level, floored on the line.
    float GetP0Power(int level) const;
    /// Attack at a level.
    float GetP1Attack(int level) const;
    /// Critical chance at a level.
    float GetP2Critical(int level) const;
    /// Fire rate at a level.
    float GetP3Rate(int level) const;
    /// Magazine size at a level, floored on the line.
    int GetPresetLevel(int level) const;
    /// Reload time at a level.
    float GetP5Reload(int level) const;
    /// Accuracy at a level.
    float GetP6Acc(int level) const;
    /// Accuracy drop at a level.
    float GetP7AccDrop(int level) const;
    /// Accuracy recovery at a level.
    float GetP8AccRecover(int level) const;
    /// Bullet speed (the same at every level).
    float GetP9BulletSpeed(int level) const;
    /// Rocket flight speed (the same at every level).
    float GetP10BulletSpeedAcc(int level) const;
    /// Pierce at a level, floored on the line.
    int GetP11Pierce(int level) const;
    /// Warheads at a level, floored on the line.
    int GetP12Warhead(int level) const;

    // --- levelling a copy ---
    /// The level of this copy (1 after construction).
    int EquipLevel() const { return equipLevel_; }
    /// Stores the level and resets every equipped value to that level; earlier bonuses are lost.
    void SetEquipLevel(int level);
    /// Same as SetEquipLevel.
    void UpdataLevel(int level) { SetEquipLevel(level); }

    // --- wearer's bonuses, added to the equipped values ---
    /// Adds a worn skin's bonuses; null logs and adds nothing.
    void UpdatePlayerSkinData(const PlayerSkinData* skin);
    /// Adds a mercenary's totals as its bonuses; null logs and adds nothing.
    void AddMercBonus(const TotalData* totals);
    /// Adds the role level's attack; null logs and adds nothing.
    void AddEquipP1Attack(const RoleData* roleData);
    /// Adds summed equipment: attack, critical chance and the reload reduction in percent; null logs and adds nothing.
    void AddEquipProp(const EquipData* equipData);
    /// Multiplies the equipped attack.
    void P1AttackMultiplier(float value) { equipP1Attack *= value; }
    /// The equipped critical chance.
    float GetEquipP2Critical() const { return equipP2Critical; }

    /// Equipped attack.
    float EquipP1Attack() const { return equipP1Attack; }
    /// Equipped critical chance.
    float EquipP2Critical() const { return equipP2Critical; }
    /// Equipped fire rate.
    float EquipP3Rate() const { return equipP3Rate; }
    /// Equipped magazine size.
    int EquipP4Mag() const { return equipP4Mag; }
    /// Equipped reload time.
    float EquipP5Reload() const { return equipP5Reload; }
    /// Equipped accuracy.
    float EquipP6Acc() const { return equipP6Acc; }
    /// Equipped accuracy drop.
    float EquipP7AccDrop() const { return equipP7AccDrop; }
    /// Equipped accuracy recovery.
    float EquipP8AccRecover() const { return equipP8AccRecover; }
    /// Equipped bullet speed.
    float EquipP9BulletSpeed() const { return equipP9BulletSpeed; }
    /// Equipped rocket flight speed.
    float EquipP10BulletSpeedAcc() const { return equipP10BulletSpeedAcc; }
    /// Equipped pierce.
    int EquipP11Pierce() const { return equipP11Pierce; }
    /// Equipped warheads.
    int EquipP12Warhead() const { return equipP12Warhead; }

    // --- names and texts ---
    /// Localized name.
    std::string Name() const;
    /// The name with a level, as cells and dialogs show it ("AK47  Lv.3").
    std::string NameWithLevel(int level) const;
    /// Localized description.
    std::string Dsc() const;
    /// Localized text of this weapon's kind ("TIP_UNKNOWN" outside Rifle..Empty).
    std::string GetWeaponTypeDsp() const { return GetWeaponTypeDsp(WeaponType); }
    /// Localized text of a weapon kind.
    static std::string GetWeaponTypeDsp(WeaponTypes type);
    /// Sprite of this weapon's kind.
    std::string WeaponTypeSpriteName() const { return WeaponTypeSpriteName(WeaponType); }
    /// Sprite of a weapon kind ("Weapontype01" outside Snipe..Scatter).
    static std::string WeaponTypeSpriteName(WeaponTypes type);
    /// Every column as "Key=value", space separated, in table order.
    std::string ToString() const;

    // --- kind tests ---
    /// Sniper rifle.
    bool IsSnipe() const { return WeaponType == WeaponTypes::Snipe; }
    /// Knife.
    bool IsKnife() const { return WeaponType == WeaponTypes::Knife; }
    /// Knife.
    bool IsKnife2() const { return IsKnife(); }
    /// Rocket launcher.
    bool IsRpg() const { return WeaponType == WeaponTypes::Rpg; }
    /// Rocket launcher.
    bool IsWeaponTypeRpg2() const { return IsRpg(); }
    /// Grenade.
    bool IsGrenade() const { return WeaponType == WeaponTypes::Grenade; }
    /// Grenade.
    bool IsWeaponType13() const { return IsGrenade(); }
    /// Fires nothing.
    bool IsEmptyWeapon() const { return WeaponType == WeaponTypes::Empty; }
    /// Uses up the grenade or rocket items.
    bool IsRpg2Grenade() const { return IsGrenade() || IsRpg(); }
    /// Uses up the grenade or rocket items.
    bool IsWeaponPropType() const { return IsRpg2Grenade(); }
    /// Uses up the grenade or rocket items.
    bool IsWeaponType8() const { return IsRpg2Grenade(); }
    /// Uses up the grenade or rocket items.
    bool IsWeaponType11() const { return IsRpg2Grenade(); }
    /// Every kind but grenades and rockets (Identity included).
    bool IsWeaponNotGrenade2Rpg() const { return !IsRpg2Grenade(); }
    /// Rifle, sniper rifle, gatling or scatter gun.
    bool UsesMagazine() const;
    /// Same as UsesMagazine.
    bool IsWeaponTypes4() const { return UsesMagazine(); }
    /// Same as UsesMagazine.
    bool IsWeaponType4() const { return UsesMagazine(); }
    /// Rifle, gatling or scatter gun: the kinds that take rate and magazine bonuses.
    bool IsWeaponType3() const;
    /// Same as IsWeaponType3.
    bool IsWeaponType6() const { return IsWeaponType3(); }
    /// Rifle, sniper rifle, knife, gatling or scatter gun.
    bool IsDamageWeapon() const { return UsesMagazine() || IsKnife(); }
    /// Rifle, knife, gatling, scatter gun or empty.
    bool IsWeaponType2() const { return IsWeaponType3() || IsKnife() || IsEmptyWeapon(); }
    /// Rifle, sniper rifle, knife, gatling, scatter gun or empty.
    bool IsWeaponType5() const { return IsDamageWeapon() || IsEmptyWeapon(); }

private:
    int equipLevel_ = 1;
};

}  // namespace data
