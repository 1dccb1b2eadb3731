/*
 * Turns a weapon's table row into values for a chosen level, then layers the wearer's bonuses on
 * top. One field table drives both the reading of a row and its text form. Reading ends by
 * deriving growth rates from the level 1 and maximum columns, and the level getters walk that
 * straight line. SetEquipLevel stores the getters' results in the equipped values, which the bonus
 * methods then change in place. So the order is columns, rates, level, bonuses: setting the level
 * again wipes bonuses, and repeating a bonus call counts it again.
 */
#include "src/data/WeaponData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/EquipData.h"
#include "src/data/Fields.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/TableRow.h"
#include "src/data/TotalData.h"
#include "src/data/ValueMath.h"

namespace data {
namespace {

using R = WeaponData;

// (L - 1) as a float, without int overflow at the extremes.
float Steps(int level) { return static_cast<float>(static_cast<long long>(level) - 1); }

// Number of steps between level 1 and the preset maximum: 59 for the default of 60. Reading a row
// refuses maximums below 2, so a loaded record divides by at least 1.
float RateDivisor(const WeaponData& w) { return static_cast<float>(static_cast<long long>(w.PresetMaxLevel) - 1); }

// Integer columns grow by the difference taken in integers, then divided as a float.
float IntRate(const WeaponData& w, int max, int base) {
    // The subtraction is done in long long, so columns of opposite sign cannot overflow int. A
    // magazine growing from 30 to 60 over 59 steps gives about 0.508 a level; the fraction is kept
    // here and floored only in the getter.
    return static_cast<float>(static_cast<long long>(max) - base) / RateDivisor(w);
}

// Negative when the maximum column is lower than the base, which is how a value such as reload
// time shrinks with level.
float FloatRate(const WeaponData& w, float max, float base) { return (max - base) / RateDivisor(w); }

// The shared bonus of a worn skin and of a mercenary's totals.
template <class Bonus>
void AddWearerBonus(WeaponData& w, const Bonus& b) {
    // Works on the equipped values only; the table columns stay as read, so SetEquipLevel can
    // always rebuild from them. The template needs nothing but matching P field names in the bonus
    // type.
    w.equipP0Power += b.P0Power;
    w.equipP1Attack += b.P1Attack;
    w.equipP2Critical += b.P2Critical;
    // Sniper rifles, knives, grenades, rockets and empty weapons skip the rate and magazine
    // bonuses but take all the others.
    if (w.IsWeaponType3()) {
        w.equipP3Rate += b.P3Rate;
        w.equipP4Mag += b.P4Mag;
    }
    // A reduction larger than the value turns into its distance, never a negative time.
    w.equipP5Reload = std::fabs(w.equipP5Reload - b.P5Reload);
    w.equipP6Acc += b.P6Acc;
    // An accuracy drop of 2 with a reduction of 3 becomes 1, not -1.
    w.equipP7AccDrop = std::fabs(w.equipP7AccDrop - b.P7AccDrop);
    w.equipP8AccRecover += b.P8AccRecover;
}

// Stored one higher than the column: 1 in the row becomes the kind with value 2. Numbers outside 1
// to 8 end as Identity.
const Field<R>::Custom kType{
    [](R& r, const nlohmann::json& row, const char* key) { r.WeaponType = R::ToWeaponType(GetInt(row, key)); },
    [](const R& r) { return engine::ToText(r.WeaponType); }};

const Field<R>::Custom kOwner{
    [](R& r, const nlohmann::json& row, const char* key) {
        // Range-checked before the cast, so a number outside 0 to 2 becomes All instead of an enum
        // value with no name.
        const int owner = GetInt(row, key);
        r.Owner = owner >= 0 && owner <= 2 ? static_cast<WeaponOwner>(owner) : WeaponOwner::All;
    },
    [](const R& r) { return engine::ToText(r.Owner); }};

// The keys are stored; the text form gives the localized texts.
const Field<R>::Custom kName{[](R& r, const nlohmann::json& row, const char* key) { r.DBName = GetText(row, key); },
                             [](const R& r) { return r.Name(); }};
const Field<R>::Custom kDsc{[](R& r, const nlohmann::json& row, const char* key) { r.DBDsc = GetText(row, key); },
                            [](const R& r) { return r.Dsc(); }};

// Most rows leave the column out. A level below 2 leaves no step to divide the growth by.
const Field<R>::Custom kPresetMaxLevel{
    [](R& r, const nlohmann::json& row, const char* key) {
        // Set before the early return, so a record that is read again does not keep the maximum of
        // its previous row.
        r.PresetMaxLevel = R::DefaultPresetMaxLevel;
        if (!row.is_object() || !row.contains(key)) return;
        const int level = GetInt(row, key);
        if (level >= 2) {
            r.PresetMaxLevel = level;
            return;
        }
        engine::Log::Warning("Weapon " + r.WeaponBaseID + ": PresetMaxLevel " + std::to_string(level) +
                             " leaves no growth; " + std::to_string(R::DefaultPresetMaxLevel) + " is used");
    },
    [](const R& r) { return engine::ToText(r.PresetMaxLevel); }};

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"WeaponBaseID", &R::WeaponBaseID},
    {"WeaponType", kType},
    {"Rank", &R::Rank},
    {"Owner", kOwner},
    {"Name", kName},
    {"Dsc", kDsc},
    {"Prefab", &R::Prefab},
    {"Sprite", &R::Sprite},
    {"AnimMale", &R::AnimMale},
    {"AnimFemale", &R::AnimFemale},
    {"P0Power", &R::P0Power},
    {"P1Attack", &R::P1Attack},
    {"P2Critical", &R::P2Critical},
    {"P3Rate", &R::P3Rate},
    {"P4Mag", &R::P4Mag},
    {"P5Reload", &R::P5Reload},
    {"P6Acc", &R::P6Acc},
    {"P7AccDrop", &R::P7AccDrop},
    {"P8AccRecover", &R::P8AccRecover},
    {"P9BulletSpeed", &R::P9BulletSpeed},
    {"P10BulletSpeedAcc", &R::P10BulletSpeedAcc},
    {"P11Pierce", &R::P11Pierce},
    {"P12Warhead", &R::P12Warhead},
    {"P13AttkDist", &R::P13AttkDist},
    {"P14Crick", &R::P14Crick},
    {"PresetMaxLevel", kPresetMaxLevel},
    {"MaxP0Power", &R::MaxP0Power},
    {"MaxP1Attack", &R::MaxP1Attack},
    {"MaxP2Critical", &R::MaxP2Critical},
    {"MaxP3Rate", &R::MaxP3Rate},
    {"MaxP4Mag", &R::MaxP4Mag},
    {"MaxP5Reload", &R::MaxP5Reload},
    {"MaxP6Acc", &R::MaxP6Acc},
    {"MaxP7AccDrop", &R::MaxP7AccDrop},
    {"MaxP8AccRecover", &R::MaxP8AccRecover},
    {"MaxP11Pierce", &R::MaxP11Pierce},
    {"MaxP12Warhead", &R::MaxP12Warhead},
    {"PowerHitAtk", &R::PowerHitAtk},
    {"PowerHitAmount", &R::PowerHitAmount},
};

}  // namespace

// Rates are computed after the whole row is read because they need the base columns, the Max
// columns and PresetMaxLevel together. Equipped values still reflect the earlier state until
// SetEquipLevel runs.
void WeaponData::SetData(const nlohmann::json& row) {
    RowFields::Read(*this, kFields, row);
    ComputeLevelRates();
}

// Call again after changing a base column, a Max column or PresetMaxLevel, otherwise the getters
// mix new bases with old slopes. Bullet speeds, reach and stagger chance have no rate because they
// do not grow.
void WeaponData::ComputeLevelRates() {
    RateP0Power = FloatRate(*this, MaxP0Power, P0Power);
    RateP1Attack = FloatRate(*this, MaxP1Attack, P1Attack);
    RateP2Critical = FloatRate(*this, MaxP2Critical, P2Critical);
    RateP3Rate = FloatRate(*this, MaxP3Rate, P3Rate);
    RateP4Mag = IntRate(*this, MaxP4Mag, P4Mag);
    RateP5Reload = FloatRate(*this, MaxP5Reload, P5Reload);
    RateP6Acc = FloatRate(*this, MaxP6Acc, P6Acc);
    RateP7AccDrop = FloatRate(*this, MaxP7AccDrop, P7AccDrop);
    RateP8AccRecover = FloatRate(*this, MaxP8AccRecover, P8AccRecover);
    RateP11Pierce = IntRate(*this, MaxP11Pierce, P11Pierce);
    RateP12Warhead = IntRate(*this, MaxP12Warhead, P12Warhead);
}

void WeaponData::UpdateData(const WeaponData* source) {
    if (source == nullptr) {
        engine::Log::Warning("WeaponData.UpdateData: no base weapon record; the copy keeps its values");
        return;
    }
    // Besides its columns a record holds only the rates and the levelled state, both made
    // again below, so the whole copy is the copy of the columns.
    if (source != this) *this = *source;
    // Must precede SetEquipLevel, whose getters read these rates.
    ComputeLevelRates();
    // Resetting from the level drops bonuses that came along with the copy. With the record itself
    // as source, this strips its own bonuses and keeps its level.
    SetEquipLevel(source->EquipLevel());
}

WeaponTypes WeaponData::ToWeaponType(int value) {
    // 1 gives enum value 2 and 8 gives 9; 0 and 9 are both refused.
    if (value >= 1 && value <= 8) return static_cast<WeaponTypes>(value + 1);
    engine::Log::Error("武器种类获取失败!" + std::to_string(value));
    return WeaponTypes::Identity;
}

float WeaponData::GetP0Power(int level) const {
    // Returning the column itself avoids a rounding error in rate times steps, which the floor
    // could turn into a whole point lost. The column is returned unfloored.
    if (level == PresetMaxLevel) return MaxP0Power;
    return std::floor(P0Power + RateP0Power * Steps(level));
}

// With 10 at level 1, 128 at level 60 and so a rate of 2, level 31 gives 10 + 2 × 30 = 70. Levels
// are not clamped: level 61 continues the line to 130, and level 0 lies one step below the base.
float WeaponData::GetP1Attack(int level) const {
    return level == PresetMaxLevel ? MaxP1Attack : P1Attack + RateP1Attack * Steps(level);
}

float WeaponData::GetP2Critical(int level) const {
    return level == PresetMaxLevel ? MaxP2Critical : P2Critical + RateP2Critical * Steps(level);
}

float WeaponData::GetP3Rate(int level) const {
    return level == PresetMaxLevel ? MaxP3Rate : P3Rate + RateP3Rate * Steps(level);
}

// Growing from 30 to 60 over 59 steps, level 10 gives 30 + 0.508 × 9, about 34.6, so 34 rounds. A
// fraction never counts as a round until the line reaches the next whole number.
int WeaponData::GetPresetLevel(int level) const {
    if (level == PresetMaxLevel) return MaxP4Mag;
    return FloorToInt(RateP4Mag * Steps(level) + static_cast<float>(P4Mag));
}

float WeaponData::GetP5Reload(int level) const {
    return level == PresetMaxLevel ? MaxP5Reload : P5Reload + RateP5Reload * Steps(level);
}

float WeaponData::GetP6Acc(int level) const {
    return level == PresetMaxLevel ? MaxP6Acc : P6Acc + RateP6Acc * Steps(level);
}

float WeaponData::GetP7AccDrop(int level) const {
    return level == PresetMaxLevel ? MaxP7AccDrop : P7AccDrop + RateP7AccDrop * Steps(level);
}

float WeaponData::GetP8AccRecover(int level) const {
    return level == PresetMaxLevel ? MaxP8AccRecover : P8AccRecover + RateP8AccRecover * Steps(level);
}

// The level is ignored; the parameter only keeps the signature in line with the other getters.
float WeaponData::GetP9BulletSpeed(int) const { return P9BulletSpeed; }

float WeaponData::GetP10BulletSpeedAcc(int) const { return P10BulletSpeedAcc; }

int WeaponData::GetP11Pierce(int level) const {
    if (level == PresetMaxLevel) return MaxP11Pierce;
    return FloorToInt(RateP11Pierce * Steps(level) + static_cast<float>(P11Pierce));
}

int WeaponData::GetP12Warhead(int level) const {
    if (level == PresetMaxLevel) return MaxP12Warhead;
    return FloorToInt(RateP12Warhead * Steps(level) + static_cast<float>(P12Warhead));
}

// Assigns instead of adding, so it has to run before the skin, mercenary, role and equipment
// bonuses. The base columns and rates must already be in place.
void WeaponData::SetEquipLevel(int level) {
    equipLevel_ = level;
    equipP0Power = GetP0Power(level);
    equipP1Attack = GetP1Attack(level);
    equipP2Critical = GetP2Critical(level);
    equipP3Rate = GetP3Rate(level);
    equipP4Mag = GetPresetLevel(level);
    equipP5Reload = GetP5Reload(level);
    equipP6Acc = GetP6Acc(level);
    equipP7AccDrop = GetP7AccDrop(level);
    equipP8AccRecover = GetP8AccRecover(level);
    equipP9BulletSpeed = P9BulletSpeed;
    equipP10BulletSpeedAcc = P10BulletSpeedAcc;
    equipP11Pierce = GetP11Pierce(level);
    equipP12Warhead = GetP12Warhead(level);
}

void WeaponData::UpdatePlayerSkinData(const PlayerSkinData* skin) {
    if (skin == nullptr) {
        engine::Log::Warning("WeaponData.UpdatePlayerSkinData: no skin; weapon " + WeaponBaseID + " gets no skin bonus");
        return;
    }
    AddWearerBonus(*this, *skin);
}

void WeaponData::AddMercBonus(const TotalData* totals) {
    if (totals == nullptr) {
        engine::Log::Warning("WeaponData.AddMercBonus: no mercenary totals; weapon " + WeaponBaseID +
                             " gets no mercenary bonus");
        return;
    }
    AddWearerBonus(*this, *totals);
}

// A flat addition, so its place relative to P1AttackMultiplier matters: (100 + 20) × 1.5 is 180,
// while 100 × 1.5 + 20 is 170.
void WeaponData::AddEquipP1Attack(const RoleData* roleData) {
    if (roleData == nullptr) {
        engine::Log::Warning("WeaponData.AddEquipP1Attack: no role data; weapon " + WeaponBaseID +
                             " gets no role attack");
        return;
    }
    equipP1Attack += static_cast<float>(roleData->Attack);
}

void WeaponData::AddEquipProp(const EquipData* equipData) {
    if (equipData == nullptr) {
        engine::Log::Warning("WeaponData.AddEquipProp: no equipment sum; weapon " + WeaponBaseID +
                             " gets no equipment bonus");
        return;
    }
    equipP1Attack += equipData->EnhanceP1Attack;
    equipP2Critical += equipData->EnhanceP2Critical;
    // A percentage of the current reload time, unlike the flat seconds of a skin or mercenary, so
    // order changes the result. From 2.0 seconds, a 0.5 second skin and then 20 percent give 1.2;
    // the other way round gives 1.1. The absolute value keeps the factor from going negative: 120
    // percent gives 0.2.
    equipP5Reload = equipP5Reload * std::fabs(100.0f - equipData->EnhanceP5Reload) / 100.0f;
}

std::string WeaponData::Name() const { return core::Localize(DBName); }

// The localized pattern receives the name first and the level second, so each language can arrange
// them its own way.
std::string WeaponData::NameWithLevel(int level) const {
    return engine::Format(core::Localize("TIP_WEAPON_NAME_LEVEL"), Name(), level);
}

std::string WeaponData::Dsc() const { return core::Localize(DBDsc); }

std::string WeaponData::GetWeaponTypeDsp(WeaponTypes type) {
    // Preset to the fallback, so Identity and values without a case still get a text.
    const char* key = "TIP_UNKNOWN";
    switch (type) {
        case WeaponTypes::Rifle: key = "TIP_WEAPON_RIFLE"; break;
        case WeaponTypes::Snipe: key = "TIP_WEAPON_SNIPE"; break;
        case WeaponTypes::Grenade: key = "TIP_WEAPON_GRENADE"; break;
        case WeaponTypes::Rpg: key = "TIP_WEAPON_RPG"; break;
        case WeaponTypes::Knife: key = "TIP_WEAPON_KNIFE"; break;
        case WeaponTypes::Gatling: key = "TIP_WEAPON_GATLING"; break;
        case WeaponTypes::Scatter: key = "TIP_WEAPON_SCATTER"; break;
        case WeaponTypes::Empty: key = "TIP_WEAPON_EMPTY"; break;
        default: break;
    }
    return core::Localize(key);
}

std::string WeaponData::WeaponTypeSpriteName(WeaponTypes type) {
    switch (type) {
        case WeaponTypes::Snipe: return "Weapontype02";
        case WeaponTypes::Gatling: return "Weapontype04";
        case WeaponTypes::Scatter: return "Weapontype03";
        // Shared by rifles, knives, grenades, rockets, empty weapons and Identity.
        default: return "Weapontype01";
    }
}

std::string WeaponData::ToString() const { return RowFields::Text(*this, kFields); }

// IsDamageWeapon and IsWeaponType5 build on this list, so a kind added here also joins those
// groups.
bool WeaponData::UsesMagazine() const {
    return WeaponType == WeaponTypes::Rifle || WeaponType == WeaponTypes::Snipe ||
           WeaponType == WeaponTypes::Gatling || WeaponType == WeaponTypes::Scatter;
}

// Also decides who gets rate and magazine bonuses in AddWearerBonus. Sniper rifles use a magazine
// yet are left out here.
bool WeaponData::IsWeaponType3() const {
    return WeaponType == WeaponTypes::Rifle || WeaponType == WeaponTypes::Gatling ||
           WeaponType == WeaponTypes::Scatter;
}

}  // namespace data
