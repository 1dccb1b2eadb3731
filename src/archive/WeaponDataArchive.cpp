/*
 * Maps one owned weapon to and from its stored object. The kFields table drives reading, JSON
 * output and log text alike, so a key added there takes part in all three, and its position sets
 * the written order.
 */
#include "src/archive/WeaponDataArchive.h"

#include "src/archive/RecordFields.h"

namespace archive {

namespace {
using V = ArchiveValue;
using R = WeaponDataArchive;

// The slot is stored as its number; a number that names no slot reads as none.
const data::Field<R>::Custom kEquipNo{
    [](R& r, const nlohmann::json& node, const char* key) { r.EquipNo = R::ToEquipNo(V::Integer(node, key)); },
    [](const R& r) { return V::IntegerText(static_cast<int>(r.EquipNo)); }};

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"SeqID", &R::SeqID},
    {"WeaponID", &R::WeaponID},
    {"Equip", &R::Equip},
    {"EquipNo", kEquipNo},
    {"Amount", &R::Amount},
    {"Level", &R::Level},
    {"IsHdieWeapon", &R::IsHdieWeapon},
};

}  // namespace

// Filters before the cast, so EquipNo holds only declared slots: 3 becomes No3 and 100 becomes
// OnMerc, while 6 or -1 becomes None.
EquipNoType WeaponDataArchive::ToEquipNo(int value) {
    if ((value >= 1 && value <= 5) || value == 100) return static_cast<EquipNoType>(value);
    return EquipNoType::None;
}

// An entry reset with equip false can still hold its old slot; IsOnMerc tests Equip as well, so a
// leftover OnMerc does not count.
void WeaponDataArchive::SetData(const std::string& seqID, const std::string& weaponID, int amount, int level,
                                bool equip, bool isHdieWeapon) {
    SeqID = seqID;
    WeaponID = weaponID;
    Amount = amount;
    Level = level;
    Equip = equip;
    IsHdieWeapon = isHdieWeapon;
}

void WeaponDataArchive::SetData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json WeaponDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string WeaponDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

void WeaponDataArchive::Equipping(EquipNoType slot) {
    Equip = true;
    EquipNo = slot;
}

void WeaponDataArchive::UnEquip() {
    Equip = false;
    EquipNo = EquipNoType::None;
}

}  // namespace archive
