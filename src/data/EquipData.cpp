/*
 * Computes equipment stats by level, sums a wearer's pieces and decides whether a piece can be
 * upgraded. For a sum, each table record is copied, SetEquipLevel fixes the copy's values at the
 * wearer's level, and AddEnhance adds them to an accumulator. The upgrade test goes from the level
 * cap to the coin price to the materials, whose item ids are built from quality and category. Held
 * amounts come through a callback, so nothing here reads or spends the player's items.
 */
#include "src/data/EquipData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/core/FacadeHooks.h"
#include "src/core/Localize.h"
#include "src/data/Fields.h"
#include "src/data/PropData.h"
#include "src/data/TableRow.h"
#include "src/data/ValueMath.h"

namespace data {
namespace {

// The order matters: GetEquipTypeId turns the position in this array into the last digit of the
// material id.
constexpr const char* kCategories[] = {EquipData::EquipCategory1, EquipData::EquipCategory2, EquipData::EquipCategory3,
                                       EquipData::EquipCategory4, EquipData::EquipCategory5};

// Calling an empty std::function throws, so a missing callback counts as holding nothing.
int HeldOf(const EquipData::HeldAmount& held, const std::string& id) { return held ? held(id) : 0; }

using R = EquipData;

// The row's name column is a text key; the text form shows its text.
const Field<R>::Custom kName{[](R& r, const nlohmann::json& row, const char* key) { r.DBName = GetText(row, key); },
                             [](const R& r) { return r.Name(); }};

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Name", kName},
    {"Sprite", &R::Sprite},
    {"P0Power", &R::P0Power},
    {"P1Attack", &R::P1Attack},
    {"P2Critical", &R::P2Critical},
    {"P3Def", &R::P3Def},
    {"P4Hp", &R::P4Hp},
    {"P5Reload", &R::P5Reload},
    {"P0PowerGrowth", &R::P0PowerGrowth},
    {"P1AttackGrowth", &R::P1AttackGrowth},
    {"P2CriticalGrowth", &R::P2CriticalGrowth},
    {"P3DefGrowth", &R::P3DefGrowth},
    {"P4HpGrowth", &R::P4HpGrowth},
    {"P5ReloadGrowth", &R::P5ReloadGrowth},
};

}  // namespace

void EquipData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

float EquipData::GetP0Power(int level) const { return P0Power + P0PowerGrowth * static_cast<float>(level); }

float EquipData::GetP1Attack(int level) const { return P1Attack + P1AttackGrowth * static_cast<float>(level); }

float EquipData::GetP2Critical(int level) const { return P2Critical + P2CriticalGrowth * static_cast<float>(level); }

int EquipData::GetP3Def(int level) const {
    // Floored after the sum: base 10 with growth 2.5 at level 3 is 17.5, which gives 17.
    return FloorToInt(P3DefGrowth * static_cast<float>(level) + static_cast<float>(P3Def));
}

int EquipData::GetP4Hp(int level) const {
    return FloorToInt(P4HpGrowth * static_cast<float>(level) + static_cast<float>(P4Hp));
}

float EquipData::GetP5Reload(int level) const { return P5Reload + P5ReloadGrowth * static_cast<float>(level); }

// The equipped values are a snapshot; after a change to a base or growth column they stay old
// until this is called again.
void EquipData::SetEquipLevel(int level) {
    equipLevel_ = level;
    EquipP0Power = GetP0Power(level);
    EquipP1Attack = GetP1Attack(level);
    EquipP2Critical = GetP2Critical(level);
    EquipP3Def = GetP3Def(level);
    EquipP4Hp = GetP4Hp(level);
    EquipP5Reload = GetP5Reload(level);
}

// Reads the other piece's equipped values, which are 0 until its SetEquipLevel has run. Its own
// sums are not carried over, so one accumulator cannot be merged into another this way.
void EquipData::AddEnhance(const EquipData& other) {
    EnhanceP0Power += other.EquipP0Power;
    EnhanceP1Attack += other.EquipP1Attack;
    EnhanceP2Critical += other.EquipP2Critical;
    EnhanceP3Def += other.EquipP3Def;
    EnhanceP4Hp += other.EquipP4Hp;
    EnhanceP5Reload += other.EquipP5Reload;
}

std::string EquipData::Name() const { return core::Localize(DBName); }

std::string EquipData::ToString() const { return RowFields::Text(*this, kFields); }

EquipData EquipData::SumEquipment(const std::function<int(const std::string& category)>& levelOf) {
    EquipData sum;
    for (const char* category : kCategories) {
        const std::shared_ptr<EquipData> piece = core::FacadeHooks::GetEquipData(category);
        if (!piece) continue;  // the lookup logged the miss
        // Read at the level from a copy: the shared table record is never changed.
        EquipData atLevel = *piece;
        // Without a level callback, every piece counts at level 1.
        atLevel.SetEquipLevel(levelOf ? levelOf(category) : 1);
        sum.AddEnhance(atLevel);
    }
    return sum;
}

int EquipData::GetNum(int level) {
    // A negative base with the exponent 1.8 would make std::pow return NaN, so the level is raised
    // to 0 first.
    if (level < 0) {
        engine::Log::Warning("EquipData.GetNum: negative equipment level " + std::to_string(level) + ", priced as 0");
        level = 0;
    }
    // Level 0 costs 90, level 1 costs 100 and level 10 costs 720 (63.09 * 10 + 90, floored).
    return FloorToInt(std::pow(static_cast<float>(level), 1.8f) * 10.0f + 90.0f);
}

std::string EquipData::GetEquipTypeId(const std::string& category, int quality) {
    for (int i = 0; i < 5; ++i) {
        // Category "50003" at quality 4 gives "65403".
        if (category == kCategories[i]) return "65" + std::to_string(quality) + "0" + std::to_string(i + 1);
    }
    engine::Log::Error("得到无效的装备种类！categoryID=" + category + " quality=" + std::to_string(quality));
    return {};
}

EquipUpMaterialData EquipData::GetUpgradeMaterial(const std::string& category, int level, int quality) {
    EquipUpMaterialData material;
    // Each quality starts ten levels after the one before. At level 25 the amounts for qualities 1
    // to 5 are 25, 15, 5, -5 and -15, and the max below turns the negative ones into 0.
    const int amount = quality == 1 ? level : level - 10 * (quality - 1);
    material.Init(core::FacadeHooks::GetPropDataById(GetEquipTypeId(category, quality), core::OnMiss::Log),
                  std::max(0, amount));
    return material;
}

std::vector<EquipUpMaterialData> EquipData::GetUpgradeMaterials(const std::string& category, int level) {
    std::vector<EquipUpMaterialData> list;
    list.reserve(5);
    // Entries with amount 0 stay in the list, so the index is always quality - 1.
    for (int quality = 1; quality <= 5; ++quality) list.push_back(GetUpgradeMaterial(category, level, quality));
    return list;
}

bool EquipData::HasEnoughMaterials(const std::vector<EquipUpMaterialData>& materials, const HeldAmount& held) {
    for (const EquipUpMaterialData& m : materials) {
        // Tested before the item record, so a quality not needed yet cannot block the upgrade when
        // its record is absent.
        if (m.amount == 0) continue;
        if (!m.propData) {
            // An item the prop table lacks can never be held.
            engine::Log::Warning("EquipData.HasEnoughMaterials: a material of amount " + std::to_string(m.amount) +
                                 " has no item record");
            return false;
        }
        // Each entry is compared with the full holding on its own; two entries for the same item
        // would not be added up.
        if (HeldOf(held, m.propData->ID) < m.amount) return false;
    }
    return true;
}

bool EquipData::HasEnoughMaterials(const std::string& category, int level, const HeldAmount& held) {
    return HasEnoughMaterials(GetUpgradeMaterials(category, level), held);
}

bool EquipData::CheckCanUpgrade(const std::string& category, int level, int maxLevel, const HeldAmount& held,
                                int& reason) {
    // The first failing test sets the reason, so callers see only one: at level 10 with 700 coins
    // the price of 720 gives reason 2, even if materials are short as well.
    if (level >= maxLevel) {
        reason = 1;
        return false;
    }
    if (HeldOf(held, PropData::PropIDCoin) < GetNum(level)) {
        reason = 2;
        return false;
    }
    if (!HasEnoughMaterials(category, level, held)) {
        reason = 3;
        return false;
    }
    reason = 0;
    return true;
}

}  // namespace data
