#include "src/archive/WeaponDataArchive.h"

#include "src/archive/ArchiveValue.h"

namespace archive {

namespace {
using V = ArchiveValue;
}  // namespace

EquipNoType WeaponDataArchive::ToEquipNo(int value) {
    if ((value >= 1 && value <= 5) || value == 100) return static_cast<EquipNoType>(value);
    return EquipNoType::None;
}

void WeaponDataArchive::SetData(const std::string& seqID, const std::string& weaponID, int amount, int level,
                                bool equip, bool isHdieWeapon) {
    SeqID = seqID;
    WeaponID = weaponID;
    Amount = amount;
    Level = level;
    Equip = equip;
    IsHdieWeapon = isHdieWeapon;
}

void WeaponDataArchive::SetData(const nlohmann::json& node) {
    SeqID = V::Text(node, "SeqID");
    WeaponID = V::Text(node, "WeaponID");
    Equip = V::Flag(node, "Equip");
    EquipNo = ToEquipNo(V::Integer(node, "EquipNo"));
    Amount = V::Integer(node, "Amount");
    Level = V::Integer(node, "Level");
    IsHdieWeapon = V::Flag(node, "IsHdieWeapon");
}

nlohmann::json WeaponDataArchive::ToJson() const {
    nlohmann::json out;
    out["SeqID"] = SeqID;
    out["WeaponID"] = WeaponID;
    out["Equip"] = V::FlagText(Equip);
    out["EquipNo"] = std::to_string(static_cast<int>(EquipNo));
    out["Amount"] = std::to_string(Amount);
    out["Level"] = std::to_string(Level);
    out["IsHdieWeapon"] = V::FlagText(IsHdieWeapon);
    return out;
}

std::string WeaponDataArchive::ToString() const {
    return "SeqID=" + SeqID + " WeaponID=" + WeaponID + " Equip=" + V::FlagText(Equip) +
           " EquipNo=" + std::to_string(static_cast<int>(EquipNo)) + " Amount=" + std::to_string(Amount) +
           " Level=" + std::to_string(Level) + " IsHdieWeapon=" + V::FlagText(IsHdieWeapon);
}

void WeaponDataArchive::Equipping(EquipNoType slot) {
    Equip = true;
    EquipNo = slot;
}

void WeaponDataArchive::UnEquip() {
    Equip = false;
    EquipNo = EquipNoType::None;
}

}  // namespace archive
