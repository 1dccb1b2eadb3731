#include "src/data/WeaponData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/EquipData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/TableRow.h"
#include "src/data/TotalData.h"
#include "src/data/ValueMath.h"

namespace data {
namespace {

// (L - 1) as a float, without int overflow at the extremes.
float Steps(int level) { return static_cast<float>(static_cast<long long>(level) - 1); }

// Integer columns grow by the difference taken in integers, then divided as a float.
float IntRate(int max, int base) {
    return static_cast<float>(static_cast<long long>(max) - base) / static_cast<float>(WeaponData::PresetMaxLevel - 1);
}

float FloatRate(float max, float base) { return (max - base) / static_cast<float>(WeaponData::PresetMaxLevel - 1); }

// The shared bonus of a worn skin and of a mercenary's totals.
template <class Bonus>
void AddWearerBonus(WeaponData& w, const Bonus& b) {
    w.equipP0Power += b.P0Power;
    w.equipP1Attack += b.P1Attack;
    w.equipP2Critical += b.P2Critical;
    if (w.IsWeaponType3()) {
        w.equipP3Rate += b.P3Rate;
        w.equipP4Mag += b.P4Mag;
    }
    // A reduction larger than the value turns into its distance, never a negative time.
    w.equipP5Reload = std::fabs(w.equipP5Reload - b.P5Reload);
    w.equipP6Acc += b.P6Acc;
    w.equipP7AccDrop = std::fabs(w.equipP7AccDrop - b.P7AccDrop);
    w.equipP8AccRecover += b.P8AccRecover;
}

}  // namespace

void WeaponData::SetData(const nlohmann::json& row) {
    WeaponBaseID = GetText(row, "WeaponBaseID");
    WeaponType = ToWeaponType(GetInt(row, "WeaponType"));
    Rank = GetInt(row, "Rank");
    const int owner = GetInt(row, "Owner");
    Owner = owner >= 0 && owner <= 2 ? static_cast<WeaponOwner>(owner) : WeaponOwner::All;
    DBName = GetText(row, "Name");
    DBDsc = GetText(row, "Dsc");
    Prefab = GetText(row, "Prefab");
    Sprite = GetText(row, "Sprite");
    AnimMale = GetText(row, "AnimMale");
    AnimFemale = GetText(row, "AnimFemale");
    P0Power = GetFloat(row, "P0Power");
    P1Attack = GetFloat(row, "P1Attack");
    P2Critical = GetFloat(row, "P2Critical");
    P3Rate = GetFloat(row, "P3Rate");
    P4Mag = GetInt(row, "P4Mag");
    P5Reload = GetFloat(row, "P5Reload");
    P6Acc = GetFloat(row, "P6Acc");
    P7AccDrop = GetFloat(row, "P7AccDrop");
    P8AccRecover = GetFloat(row, "P8AccRecover");
    P9BulletSpeed = GetFloat(row, "P9BulletSpeed");
    P10BulletSpeedAcc = GetFloat(row, "P10BulletSpeedAcc");
    P11Pierce = GetInt(row, "P11Pierce");
    P12Warhead = GetInt(row, "P12Warhead");
    P13AttkDist = GetFloat(row, "P13AttkDist");
    P14Crick = GetFloat(row, "P14Crick");
    MaxP0Power = GetFloat(row, "MaxP0Power");
    MaxP1Attack = GetFloat(row, "MaxP1Attack");
    MaxP2Critical = GetFloat(row, "MaxP2Critical");
    MaxP3Rate = GetFloat(row, "MaxP3Rate");
    MaxP4Mag = GetInt(row, "MaxP4Mag");
    MaxP5Reload = GetFloat(row, "MaxP5Reload");
    MaxP6Acc = GetFloat(row, "MaxP6Acc");
    MaxP7AccDrop = GetFloat(row, "MaxP7AccDrop");
    MaxP8AccRecover = GetFloat(row, "MaxP8AccRecover");
    MaxP11Pierce = GetInt(row, "MaxP11Pierce");
    MaxP12Warhead = GetInt(row, "MaxP12Warhead");
    PowerHitAtk = GetInt(row, "PowerHitAtk");
    PowerHitAmount = GetInt(row, "PowerHitAmount");
    ComputeLevelRates();
}

void WeaponData::ComputeLevelRates() {
    RateP0Power = FloatRate(MaxP0Power, P0Power);
    RateP1Attack = FloatRate(MaxP1Attack, P1Attack);
    RateP2Critical = FloatRate(MaxP2Critical, P2Critical);
    RateP3Rate = FloatRate(MaxP3Rate, P3Rate);
    RateP4Mag = IntRate(MaxP4Mag, P4Mag);
    RateP5Reload = FloatRate(MaxP5Reload, P5Reload);
    RateP6Acc = FloatRate(MaxP6Acc, P6Acc);
    RateP7AccDrop = FloatRate(MaxP7AccDrop, P7AccDrop);
    RateP8AccRecover = FloatRate(MaxP8AccRecover, P8AccRecover);
    RateP11Pierce = IntRate(MaxP11Pierce, P11Pierce);
    RateP12Warhead = IntRate(MaxP12Warhead, P12Warhead);
}

void WeaponData::UpdateData(const WeaponData* source) {
    if (source == nullptr) {
        engine::Log::Warning("WeaponData.UpdateData: no base weapon record; the copy keeps its values");
        return;
    }
    if (source == this) {
        SetEquipLevel(equipLevel_);
        return;
    }
    WeaponBaseID = source->WeaponBaseID;
    WeaponType = source->WeaponType;
    Rank = source->Rank;
    Owner = source->Owner;
    DBName = source->DBName;
    DBDsc = source->DBDsc;
    Prefab = source->Prefab;
    Sprite = source->Sprite;
    AnimMale = source->AnimMale;
    AnimFemale = source->AnimFemale;
    P0Power = source->P0Power;
    P1Attack = source->P1Attack;
    P2Critical = source->P2Critical;
    P3Rate = source->P3Rate;
    P4Mag = source->P4Mag;
    P5Reload = source->P5Reload;
    P6Acc = source->P6Acc;
    P7AccDrop = source->P7AccDrop;
    P8AccRecover = source->P8AccRecover;
    P9BulletSpeed = source->P9BulletSpeed;
    P10BulletSpeedAcc = source->P10BulletSpeedAcc;
    P11Pierce = source->P11Pierce;
    P12Warhead = source->P12Warhead;
    P13AttkDist = source->P13AttkDist;
    P14Crick = source->P14Crick;
    MaxP0Power = source->MaxP0Power;
    MaxP1Attack = source->MaxP1Attack;
    MaxP2Critical = source->MaxP2Critical;
    MaxP3Rate = source->MaxP3Rate;
    MaxP4Mag = source->MaxP4Mag;
    MaxP5Reload = source->MaxP5Reload;
    MaxP6Acc = source->MaxP6Acc;
    MaxP7AccDrop = source->MaxP7AccDrop;
    MaxP8AccRecover = source->MaxP8AccRecover;
    MaxP11Pierce = source->MaxP11Pierce;
    MaxP12Warhead = source->MaxP12Warhead;
    PowerHitAtk = source->PowerHitAtk;
    PowerHitAmount = source->PowerHitAmount;
    ComputeLevelRates();
    SetEquipLevel(source->EquipLevel());
}

WeaponTypes WeaponData::ToWeaponType(int value) {
    if (value >= 1 && value <= 8) return static_cast<WeaponTypes>(value + 1);
    engine::Log::Error("武器种类获取失败!" + std::to_string(value));
    return WeaponTypes::Identity;
}

float WeaponData::GetP0Power(int level) const {
    if (level == PresetMaxLevel) return MaxP0Power;
    return std::floor(P0Power + RateP0Power * Steps(level));
}

float WeaponData::GetP1Attack(int level) const {
    return level == PresetMaxLevel ? MaxP1Attack : P1Attack + RateP1Attack * Steps(level);
}

float WeaponData::GetP2Critical(int level) const {
    return level == PresetMaxLevel ? MaxP2Critical : P2Critical + RateP2Critical * Steps(level);
}

float WeaponData::GetP3Rate(int level) const {
    return level == PresetMaxLevel ? MaxP3Rate : P3Rate + RateP3Rate * Steps(level);
}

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
    equipP5Reload = equipP5Reload * std::fabs(100.0f - equipData->EnhanceP5Reload) / 100.0f;
}

std::string WeaponData::Name() const { return core::Localize(DBName); }

std::string WeaponData::Dsc() const { return core::Localize(DBDsc); }

std::string WeaponData::GetWeaponTypeDsp(WeaponTypes type) {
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
        default: return "Weapontype01";
    }
}

std::string WeaponData::ToString() const {
    std::string s;
    auto add = [&s](const char* key, const engine::TextArg& value) {
        if (!s.empty()) s += ' ';
        s += key;
        s += '=';
        s += engine::ToText(value);
    };
    add("WeaponBaseID", WeaponBaseID);
    add("WeaponType", WeaponType);
    add("Rank", Rank);
    add("Owner", Owner);
    const std::string name = Name();
    const std::string dsc = Dsc();
    add("Name", name);
    add("Dsc", dsc);
    add("Prefab", Prefab);
    add("Sprite", Sprite);
    add("AnimMale", AnimMale);
    add("AnimFemale", AnimFemale);
    add("P0Power", P0Power);
    add("P1Attack", P1Attack);
    add("P2Critical", P2Critical);
    add("P3Rate", P3Rate);
    add("P4Mag", P4Mag);
    add("P5Reload", P5Reload);
    add("P6Acc", P6Acc);
    add("P7AccDrop", P7AccDrop);
    add("P8AccRecover", P8AccRecover);
    add("P9BulletSpeed", P9BulletSpeed);
    add("P10BulletSpeedAcc", P10BulletSpeedAcc);
    add("P11Pierce", P11Pierce);
    add("P12Warhead", P12Warhead);
    add("P13AttkDist", P13AttkDist);
    add("P14Crick", P14Crick);
    add("MaxP0Power", MaxP0Power);
    add("MaxP1Attack", MaxP1Attack);
    add("MaxP2Critical", MaxP2Critical);
    add("MaxP3Rate", MaxP3Rate);
    add("MaxP4Mag", MaxP4Mag);
    add("MaxP5Reload", MaxP5Reload);
    add("MaxP6Acc", MaxP6Acc);
    add("MaxP7AccDrop", MaxP7AccDrop);
    add("MaxP8AccRecover", MaxP8AccRecover);
    add("MaxP11Pierce", MaxP11Pierce);
    add("MaxP12Warhead", MaxP12Warhead);
    add("PowerHitAtk", PowerHitAtk);
    add("PowerHitAmount", PowerHitAmount);
    return s;
}

bool WeaponData::UsesMagazine() const {
    return WeaponType == WeaponTypes::Rifle || WeaponType == WeaponTypes::Snipe ||
           WeaponType == WeaponTypes::Gatling || WeaponType == WeaponTypes::Scatter;
}

bool WeaponData::IsWeaponType3() const {
    return WeaponType == WeaponTypes::Rifle || WeaponType == WeaponTypes::Gatling ||
           WeaponType == WeaponTypes::Scatter;
}

}  // namespace data
