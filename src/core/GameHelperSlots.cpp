// The facade's check of the four weapon slots after every load: a slot that names no weapon
// record would leave the battle without a weapon, so it gets the slot's starting weapon.

#include <string>

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"

namespace core {
namespace {

using archive::EquipNoType;
using archive::PlayerArchive;
using archive::WeaponDataArchive;
using engine::Log;

// Ties a slot to the fixed id of its starting weapon's record and to the weapon id from which that
// record is made.
struct SlotDefault {
    EquipNoType slot;
    const char* seqId;
    const char* weaponId;
};

// Only No1 to No4 have a row. For other slots DefaultOf gives null, and RepairSlot logs that and
// stops.
constexpr SlotDefault kSlotDefaults[] = {
    {EquipNoType::No1, WeaponDataArchive::PREF_WEAPON_SEQ1, WeaponDataArchive::PREF_WEAPON_ID1},
    {EquipNoType::No2, WeaponDataArchive::PREF_WEAPON_SEQ2, WeaponDataArchive::PREF_WEAPON_ID2},
    {EquipNoType::No3, WeaponDataArchive::PREF_WEAPON_SEQ3, WeaponDataArchive::PREF_WEAPON_ID3},
    {EquipNoType::No4, WeaponDataArchive::PREF_WEAPON_SEQ4, WeaponDataArchive::PREF_WEAPON_ID4},
};

// The pointer leads into a constant table that lives as long as the program, so callers may keep
// it and must not free it.
const SlotDefault* DefaultOf(EquipNoType slot) {
    for (const SlotDefault& d : kSlotDefaults)
        if (d.slot == slot) return &d;
    return nullptr;
}

std::string SlotName(EquipNoType slot) {
    switch (slot) {
        case EquipNoType::None: return "None";
        case EquipNoType::No1: return "No1";
        case EquipNoType::No2: return "No2";
        case EquipNoType::No3: return "No3";
        case EquipNoType::No4: return "No4";
        case EquipNoType::No5: return "No5";
        case EquipNoType::OnMerc: return "OnMerc";
    }
    // A number outside the named values, which a cast can produce, is shown as digits.
    return std::to_string(static_cast<int>(slot));
}

// In use somewhere else: in another slot, on a mercenary, or named by a mercenary record.
bool IsInUse(const PlayerArchive& pa, const WeaponDataArchive& weapon) {
    if (weapon.Equip) return true;
    // Both conditions are needed: an id left on a mercenary whose WeaponEquip is false does not
    // hold the weapon.
    for (const auto& [seqId, merc] : pa.MercDatas())
        if (merc->WeaponEquip && merc->WeaponSeqID == weapon.SeqID) return true;
    return false;
}

// The slot is emptied first, then a record is chosen: the free starting record, a new one if that
// is in use, or a recreated one if it is missing. The chosen record is equipped last.
void RepairSlot(PlayerArchive& pa, EquipNoType slot) {
    // Records still marked with this slot are released first; otherwise one of them and the record
    // equipped below could both claim it.
    for (const auto& [seqId, weapon] : pa.WeaponDatas())
        if (weapon->EquipNo == slot) weapon->UnEquip();

    const SlotDefault* def = DefaultOf(slot);
    if (def == nullptr) {
        Log::Error("无法修复武器存档！" + SlotName(slot));
        return;
    }

    std::shared_ptr<WeaponDataArchive> record;
    if (const auto* found = pa.WeaponDatas().Find(def->seqId)) record = *found;
    if (record != nullptr && IsInUse(pa, *record)) {
        // Taking the starting weapon away from its holder would only move the hole elsewhere.
        const std::string seqId = pa.AddWeapon(def->weaponId, 1, 1);
        if (seqId.empty()) {
            Log::Error("无法修复武器存档！" + SlotName(slot));
            return;
        }
        Log::Info("Weapon record " + std::string(def->seqId) + " is in use elsewhere; slot " + SlotName(slot) +
                  " gets the new record " + seqId);
        // The result is dereferenced without a test, which relies on AddWeapon having stored the
        // record under the id it returned.
        record = *pa.WeaponDatas().Find(seqId);
    } else if (record == nullptr) {
        record = std::make_shared<WeaponDataArchive>();
        // The id inside the record and the key used by Set must be the same, so that the next
        // lookup by the fixed id finds this record.
        record->SetData(def->seqId, def->weaponId, 1, 1, false, false);
        pa.WeaponDatas().Set(def->seqId, record);
    }

    record->Equipping(slot);
    // This comes after the record is in the map and equipped, so it works on the repaired state.
    pa.InitMercDataArchiveData();
    Log::Error("武器存档修复完成，请重启游戏！" + SlotName(slot));
}

}  // namespace

void GameHelper::VerifyWeaponArchiveInfo() {
    Log::Info("验证武器存档信息！+");
    if (ArchiveLoaded(*this, "VerifyWeaponArchiveInfo", ArchivePart::Player, engine::LogLevel::Error)) {
        const EquipNoType slots[] = {EquipNoType::No1, EquipNoType::No2, EquipNoType::No3, EquipNoType::No4};
        // WeaponSeqID counts from 1 while the array counts from 0, so i = 0 pairs id 1 with No1
        // and i = 3 pairs id 4 with No4.
        for (int i = 0; i < 4; ++i) {
            // A copy: a repair rebuilds the slot ids while the check still holds the old one.
            const std::string seqId = PlayerArchive->WeaponSeqID(i + 1);
            VerifyWeaponArchiveInfoById(seqId, slots[i]);
        }
    }
    Log::Info("验证武器存档信息！-");
}

// Despite its name, weaponId is the id of a weapon record, the key of WeaponDatas. An empty id, an
// unknown id and a null record all lead to RepairSlot; a record that exists leaves the slot
// untouched.
void GameHelper::VerifyWeaponArchiveInfoById(const std::string& weaponId, EquipNoType equipNoType) {
    if (!ArchiveLoaded(*this, "VerifyWeaponArchiveInfoById", ArchivePart::Player, engine::LogLevel::Error))
        return;
    archive::PlayerArchive& pa = *PlayerArchive;
    if (weaponId.empty()) {
        Log::Error("修复武器存档！" + SlotName(equipNoType) + " SeqID null ");
    } else {
        const auto* found = pa.WeaponDatas().Find(weaponId);
        if (found != nullptr && *found != nullptr) return;
        Log::Error("修复武器存档！" + SlotName(equipNoType) + " Archive null " + weaponId);
    }
    RepairSlot(pa, equipNoType);
}

}  // namespace core
