/*
 * Derives the player's hit points, defence and power from the role table, the worn skin, five
 * equipment pieces, the weapon slots and the mercenaries. One source, shared by all instances,
 * supplies what lies outside the role archive, and it must be installed before a recalculation can
 * see skin, weapons or mercenaries. Recalculate first refreshes the skin and the equipment sum,
 * because the calculations after it read both, and ends with the team value, which builds on the
 * finished power.
 */
#include "src/archive/PlayerTotalData.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace archive {

namespace {

// A function-local static is built at first use, so it is ready even for calls made during static
// initialisation.
PlayerTotalSource& SourceSlot() {
    static PlayerTotalSource source;
    return source;
}

constexpr const char* kEquipIds[] = {data::EquipData::EquipCategory1, data::EquipData::EquipCategory2,
                                     data::EquipData::EquipCategory3, data::EquipData::EquipCategory4,
                                     data::EquipData::EquipCategory5};

// The worn skin's record; a missing skin adds nothing.
std::shared_ptr<data::PlayerSkinData> CurrentSkin() {
    const PlayerTotalSource& source = SourceSlot();
    const std::string id = source.CurrentSkinId ? source.CurrentSkinId() : std::string();
    // Wearing no skin is a normal state, so it returns before the lookup that is asked to log a
    // miss.
    if (id.empty()) return nullptr;
    return core::FacadeHooks::GetPlayerSkinDataById(id, core::OnMiss::Log);
}

// The role-table row of the role level; a missing row adds nothing.
std::shared_ptr<data::RoleData> RoleRow(int level) {
    const auto* row = core::FacadeHooks::Tables().RoleDataDic.Find(level);
    if (row == nullptr || *row == nullptr) {
        engine::Log::Warning("Player totals: no role row for level " + std::to_string(level));
        return nullptr;
    }
    return *row;
}

}  // namespace

void PlayerTotalData::SetSource(PlayerTotalSource source) { SourceSlot() = std::move(source); }

const PlayerTotalSource& PlayerTotalData::Source() { return SourceSlot(); }

void PlayerTotalData::Recalculate() {
    if (RoleArchive == nullptr) return;
    skin_ = CurrentSkin();
    SumEquipment();
    CalcHp();
    CalcDef();
    CalcPower();
    CalcTeamPower();
}

void PlayerTotalData::SumEquipment() {
    // Starting from an empty sum keeps repeated recalculations from adding the same pieces again.
    EquipSum = data::EquipData();
    for (const char* id : kEquipIds) {
        const std::shared_ptr<data::EquipData> record = core::FacadeHooks::GetEquipData(id);
        if (record == nullptr) continue;
        // The configuration record is shared on purpose: it keeps the level set last.
        record->SetEquipLevel(RoleArchive->GetEquipLevel(id));
        EquipSum.AddEnhance(*record);
    }
}

void PlayerTotalData::CalcHp() {
    const auto row = RoleRow(RoleArchive->RoleLevel);
    Hp = (row ? row->Hp : 0) + (skin_ ? skin_->P10Hp : 0) + EquipSum.EnhanceP4Hp;
}

void PlayerTotalData::CalcDef() {
    const auto row = RoleRow(RoleArchive->RoleLevel);
    Def = (row ? row->Def : 0) + (skin_ ? skin_->P11Def : 0) + EquipSum.EnhanceP3Def;
}

float PlayerTotalData::SlotWeaponPower(int slot) const {
    const PlayerTotalSource& source = SourceSlot();
    // An empty slot counts as 0, so the other slot's weapon decides in CalcPower.
    const std::optional<SlotWeapon> weapon = source.SlotWeaponOf ? source.SlotWeaponOf(slot) : std::nullopt;
    if (!weapon) {
        engine::Log::Warning("Player totals: weapon slot " + std::to_string(slot) + " is empty");
        return 0.0f;
    }
    const auto star = core::FacadeHooks::GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log);
    if (star == nullptr || star->WeaponBaseData == nullptr) return 0.0f;
    return star->WeaponBaseData->GetP0Power(weapon->Level);
}

void PlayerTotalData::CalcPower() {
    const float p1 = SlotWeaponPower(1);
    const float p2 = SlotWeaponPower(2);
    // Only the stronger weapon counts. With weapons 120.5 and 90, skin 10, level 3 and equipment
    // 5.25, the sum is 120.5 + 10 + 60 + 5.25 = 195.75, stored as 195.
    float s = std::max(p1, p2) + (skin_ ? skin_->P0Power : 0.0f);
    s = s + static_cast<float>(RoleArchive->RoleLevel * 20);
    s = EquipSum.EnhanceP0Power + s;
    Power = static_cast<int>(std::floor(s));
}

void PlayerTotalData::CalcTeamPower() {
    const PlayerTotalSource& source = SourceSlot();
    int sum = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const std::optional<float> power = source.MercPowerOf ? source.MercPowerOf(slot) : std::nullopt;
        // Each mercenary is floored before adding: 50.7 and 30.6 give 50 + 30 = 80, not 81.
        if (power) sum += static_cast<int>(std::floor(*power));
    }
    TeamPower = Power + sum;
}

std::string PlayerTotalData::ToString() const {
    return " TeamPower=" + std::to_string(TeamPower) + " Power=" + std::to_string(Power) +
           " Hp=" + std::to_string(Hp) + " Def=" + std::to_string(Def);
}

}  // namespace archive
