/*
 * Turns an enemy table row into a template record, and derives from it the values a fight needs:
 * hit points and defence at a level, and damage factors against weapon types. SetData computes the
 * per-level rates and parses the resistance text, and SetEquipLevel then stores the values for one
 * level. AssignFrom repeats those last two steps on a copy, so each enemy can have its own level
 * without touching the template.
 */
#include "src/data/EnemySkinData.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/core/Utility1.h"
#include "src/data/SplitText.h"
#include "src/data/TableRow.h"

namespace data {
namespace {

// Linear growth from level 1; a level far outside the table could leave the int range.
int ValueAtLevel(float rate, int level, int atLevel1) {
    // With 100 at level 1 and a rate of 10, level 11 gives 10 * 10 + 100 = 200. The clamps come
    // before the cast because converting an out-of-range float to int is undefined; written as
    // negated comparisons, they also catch NaN, which ends as INT32_MIN.
    const float value = std::floor(rate * static_cast<float>(level - 1) + static_cast<float>(atLevel1));
    if (!(value > -2147483648.0f)) return INT32_MIN;
    if (!(value < 2147483648.0f)) return INT32_MAX;
    return static_cast<int>(value);
}

// Inverse of RssKeyToWeaponType; the two mappings must change together. A null result means the
// type can have no resistance.
const char* RssKeyOf(WeaponTypes type) {
    switch (type) {
        case WeaponTypes::Rifle: return "r1";
        case WeaponTypes::Snipe: return "r2";
        case WeaponTypes::Gatling: return "r3";
        case WeaponTypes::Scatter: return "r4";
        default: return nullptr;
    }
}

}  // namespace

void EnemySkinData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    // The table writes the enemy kinds one to ten, counting from Hostage.
    const int kind = GetInt(row, "RoleType");
    // Kind 1 becomes enum value 7 and kind 10 becomes 16, so this depends on the order of the
    // enum. Any other number leaves RoleType as it was.
    if (kind >= 1 && kind <= 10) RoleType = static_cast<data::RoleType>(kind + 6);
    SubType = GetInt(row, "SubType");
    mName = GetText(row, "Name");
    Prefab = GetText(row, "Prefab");
    WeaponId = GetText(row, "WeaponId");
    AddedWeaponIds = GetText(row, "AddedWeaponIds");
    LevelHp1 = GetInt(row, "LevelHp1");
    LevelHp100 = GetInt(row, "LevelHp100");
    LevelDef1 = GetInt(row, "LevelDef1");
    LevelDef100 = GetInt(row, "LevelDef100");
    Rss = GetText(row, "Rss");
    DropCoin = GetInt(row, "DropCoin");
    DropDiamond = GetInt(row, "DropDiamond");
    // Level 1 is the starting point, so a top level of 100 leaves 99 steps of growth.
    const float steps = static_cast<float>(LevelMax - 1);
    // The subtraction is done in long long, since the difference of two ints can exceed the int
    // range.
    RateP0Hp = static_cast<float>(static_cast<long long>(LevelHp100) - LevelHp1) / steps;
    RateP1Def = static_cast<float>(static_cast<long long>(LevelDef100) - LevelDef1) / steps;
    ParseRss();
}

void EnemySkinData::AssignFrom(const EnemySkinData& other) {
    ID = other.ID;
    SubType = other.SubType;
    RoleType = other.RoleType;
    mName = other.mName;
    Prefab = other.Prefab;
    WeaponId = other.WeaponId;
    AddedWeaponIds = other.AddedWeaponIds;
    LevelHp1 = other.LevelHp1;
    LevelHp100 = other.LevelHp100;
    LevelDef1 = other.LevelDef1;
    LevelDef100 = other.LevelDef100;
    Rss = other.Rss;
    DropCoin = other.DropCoin;
    DropDiamond = other.DropDiamond;
    RateP0Hp = other.RateP0Hp;
    RateP1Def = other.RateP1Def;
    // Must follow the columns and rates above, because the hit points and defence are computed
    // from them.
    SetEquipLevel(other.equipLevel_);
    ParseRss();
}

std::string EnemySkinData::Name() const { return core::Localize(mName); }

void EnemySkinData::SetEquipLevel(int level) {
    equipLevel_ = level;
    equipP0Hp_ = GetHpByLevel(level);
    equipP1Def_ = GetDefByLevel(level);
}

int EnemySkinData::GetHpByLevel(int level) const {
    // The top level returns the column itself, as a rounded rate times 99 could floor to one below
    // it. Levels above the top continue along the line.
    if (level == LevelMax) return LevelHp100;
    return ValueAtLevel(RateP0Hp, level, LevelHp1);
}

int EnemySkinData::GetDefByLevel(int level) const {
    if (level == LevelMax) return LevelDef100;
    return ValueAtLevel(RateP1Def, level, LevelDef1);
}

std::vector<std::string> EnemySkinData::GetAddedWeaponIds() const {
    // Here and in ParseRss a true StringIsValid is the case with nothing to split, contrary to
    // what its name suggests.
    if (core::Utility1::StringIsValid(AddedWeaponIds)) return {};
    return SplitText(AddedWeaponIds, '-');
}

void EnemySkinData::ParseRss() {
    // Cleared first, so a record that is filled again keeps no resistance from its former text,
    // even when the new one is "r0", the mark for none.
    mRssDic_.Clear();
    if (core::Utility1::StringIsValid(Rss) || Rss == "r0") return;
    for (const std::string& piece : SplitText(Rss, '-')) {
        const std::vector<std::string> parts = SplitText(piece, ':');
        // "r1:30-r3:20" yields r1 = 30 and r3 = 20; a piece without exactly one key and one value
        // is skipped.
        if (parts.size() != 2) continue;
        mRssDic_.Set(parts[0], ParseFloat(parts[1]));
    }
}

// Counts keys as written, so it is also true when the only key matches no weapon type.
bool EnemySkinData::HasRss() const { return !mRssDic_.Empty(); }

bool EnemySkinData::HasRss(WeaponTypes type) const {
    float value = 0;
    return TryGetWeaponRss(type, value);
}

bool EnemySkinData::TryGetWeaponRss(WeaponTypes type, float& value) const {
    // Zeroed before any return, so GetDamageFactor can ignore the result and treat a miss as no
    // resistance.
    value = 0;
    const char* key = RssKeyOf(type);
    if (!key) return false;
    const float* found = mRssDic_.Find(key);
    if (!found) return false;
    value = *found;
    return true;
}

float EnemySkinData::GetDamageFactor(WeaponTypes type) const {
    float value = 0;
    TryGetWeaponRss(type, value);
    // A resistance of 30 gives 0.7, none gives 1 and 100 gives 0.
    return (100.0f - value) / 100.0f;
}

WeaponTypes EnemySkinData::RssKeyToWeaponType(const std::string& key) {
    if (key == "r1") return WeaponTypes::Rifle;
    if (key == "r2") return WeaponTypes::Snipe;
    if (key == "r3") return WeaponTypes::Gatling;
    if (key == "r4") return WeaponTypes::Scatter;
    return WeaponTypes::Identity;
}

std::string EnemySkinData::ToString() const {
    return engine::Format(
        "ID={0} RoleType={1} SubType={2} Name={3} Prefab={4} WeaponId={5} AddedWeaponIds={6} LevelHp1={7} "
        "LevelHp100={8} LevelDef1={9} LevelDef100={10} Rss={11} DropCoin={12} DropDiamond={13}",
        ID, RoleType, SubType, Name(), Prefab, WeaponId, AddedWeaponIds, LevelHp1, LevelHp100, LevelDef1,
        LevelDef100, Rss, DropCoin, DropDiamond);
}

}  // namespace data
