#include "src/archive/MercDataArchive.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "src/archive/ArchiveValue.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/WeaponStarData.h"

namespace archive {

namespace {

using V = ArchiveValue;

// A star as at least two digits, as the star table's ids carry it.
std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

MercType MercDataArchive::ToMercType(int value) {
    return (value >= 1 && value <= 4) ? static_cast<MercType>(value) : MercType::None;
}

void MercDataArchive::SetData(const nlohmann::json& node) {
    SeqID = V::Text(node, "SeqID");
    Equip = V::Flag(node, "Equip");
    EquipNo = ToMercType(V::Integer(node, "EquipNo"));
    Amount = V::Integer(node, "Amount");
    Level = V::Integer(node, "Level");
    Exp = V::Integer(node, "Exp");
    StarInV228 = V::IntegerKept(node, "Star", StarInV228);
    WeaponEquip = V::Flag(node, "WeaponEquip");
    WeaponSeqID = V::Text(node, "WeaponSeqID");
    EquipLevel1 = V::Integer(node, "EquipLevel1");
    EquipLevel2 = V::Integer(node, "EquipLevel2");
    EquipLevel3 = V::Integer(node, "EquipLevel3");
    EquipLevel4 = V::Integer(node, "EquipLevel4");
    EquipLevel5 = V::Integer(node, "EquipLevel5");
    MercID = V::Text(node, "MercID");
    // Older saves kept the star apart from a five-character id.
    if (!MercID.empty() && MercID.size() <= 5) {
        MercID += TwoDigits(StarInV228);
        engine::Log::Info("升级佣兵ID=" + MercID);
    }
}

nlohmann::json MercDataArchive::ToJson() const {
    nlohmann::json out;
    out["SeqID"] = SeqID;
    out["MercID"] = MercID;
    out["Equip"] = V::FlagText(Equip);
    out["EquipNo"] = std::to_string(static_cast<int>(EquipNo));
    out["Amount"] = std::to_string(Amount);
    out["Level"] = std::to_string(Level);
    out["Exp"] = std::to_string(Exp);
    out["Star"] = std::to_string(StarInV228);
    out["WeaponEquip"] = V::FlagText(WeaponEquip);
    out["WeaponSeqID"] = WeaponSeqID;
    out["EquipLevel1"] = std::to_string(EquipLevel1);
    out["EquipLevel2"] = std::to_string(EquipLevel2);
    out["EquipLevel3"] = std::to_string(EquipLevel3);
    out["EquipLevel4"] = std::to_string(EquipLevel4);
    out["EquipLevel5"] = std::to_string(EquipLevel5);
    return out;
}

std::string MercDataArchive::ToString() const {
    return "SeqID=" + SeqID + " MercID=" + MercID + " Equip=" + V::FlagText(Equip) +
           " EquipNo=" + std::to_string(static_cast<int>(EquipNo)) + " Amount=" + std::to_string(Amount) +
           " Level=" + std::to_string(Level) + " Exp=" + std::to_string(Exp) + " Star=" + std::to_string(StarInV228) +
           " WeaponEquip=" + V::FlagText(WeaponEquip) + " WeaponSeqID=" + WeaponSeqID +
           " EquipLevel1=" + std::to_string(EquipLevel1) + " EquipLevel2=" + std::to_string(EquipLevel2) +
           " EquipLevel3=" + std::to_string(EquipLevel3) + " EquipLevel4=" + std::to_string(EquipLevel4) +
           " EquipLevel5=" + std::to_string(EquipLevel5);
}

void MercDataArchive::InitData(const std::string& seqID, const std::string& mercID, int amount, int level,
                               bool fielded) {
    SeqID = seqID;
    MercID = mercID;
    Amount = amount;
    Level = level;
    Equip = fielded;
}

const data::TotalData& MercDataArchive::TotalData() {
    if (!totalData_) {
        totalData_.emplace();
        MercTotals::Recalculate(*totalData_, totalExtras_, this);
    }
    return *totalData_;
}

const MercTotals& MercDataArchive::TotalExtras() {
    TotalData();
    return totalExtras_;
}

void MercDataArchive::RecalculateTotals() {
    if (!totalData_) {
        TotalData();
        return;
    }
    MercTotals::Recalculate(*totalData_, totalExtras_, this);
}

void MercDataArchive::EquipMerc(MercType slot) {
    Equip = true;
    EquipNo = slot;
}

void MercDataArchive::UnEquipMerc() {
    Equip = false;
    EquipNo = MercType::None;
    TakeOffWeapon();
}

void MercDataArchive::EquipWeapon(const std::string& weaponSeqId) {
    WeaponSeqID = weaponSeqId;
    WeaponEquip = true;
}

void MercDataArchive::TakeOffWeapon() {
    if (WeaponEquip) {
        if (WeaponDataArchive* weapon = GetWeaponDataEquip()) weapon->UnEquip();
    }
    WeaponSeqID.clear();
    WeaponEquip = false;
}

WeaponDataArchive* MercDataArchive::GetWeaponDataEquip() const {
    if (!WeaponEquip || !weaponLookup_) return nullptr;
    return weaponLookup_(WeaponSeqID);
}

std::shared_ptr<data::WeaponStarData> MercDataArchive::GetMercWeaponStarData() const {
    const core::GameHelper& gh = core::GameHelper::Instance();
    if (WeaponEquip) {
        if (const WeaponDataArchive* weapon = GetWeaponDataEquip()) return gh.GetWeaponStarData(weapon->WeaponID, true);
        // The carried entry is gone: fight with the table's own weapon rather than nothing.
        engine::Log::Warning("佣兵携带的武器不存在！" + WeaponSeqID);
    }
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, true);
    if (star == nullptr || star->MercBaseData == nullptr) return nullptr;
    return gh.GetWeaponStarData(star->MercBaseData->WeaponID, true);
}

int MercDataArchive::GetEquipLevel(const std::string& equipId) const {
    if (equipId == "50001") return EquipLevel1;
    if (equipId == "50002") return EquipLevel2;
    if (equipId == "50003") return EquipLevel3;
    if (equipId == "50004") return EquipLevel4;
    if (equipId == "50005") return EquipLevel5;
    engine::Log::Warning("佣兵查找未知装备分类！" + equipId);
    return 1;
}

bool MercDataArchive::AddMercExp(int exp) {
    const int oldLevel = Level;
    // Saturate: a huge grant must not wrap the sum.
    const long long total = static_cast<long long>(exp) + Exp;
    Exp = LevelUpByExp(static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
    if (Level <= oldLevel) return false;
    engine::Log::Info("佣兵升级" + std::to_string(oldLevel) + " >>> " + std::to_string(Level));
    RecalculateTotals();
    return true;
}

int MercDataArchive::LevelUpByExp(int exp) {
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, true);
    if (star == nullptr || star->MercBaseData == nullptr) {
        engine::Log::Warning("佣兵升级失败，未找到佣兵数据！" + MercID);
        return exp;
    }
    // A loop, not the recursion it reads as: a large grant must not grow the stack.
    for (;;) {
        const int need = star->MercBaseData->GetLevelUpExp(Level);
        if (need <= 0 || exp < need) return exp;
        ++Level;
        exp -= need;
    }
}

bool MercDataArchive::StarUp() {
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, true);
    if (star == nullptr) {
        engine::Log::Warning("进阶失败，未找到佣兵数据！" + MercID);
        return false;
    }
    const int s = star->Star;
    engine::Log::Info("佣兵进阶" + std::to_string(s) + " >>> " + std::to_string(s + 1));
    const std::string next = star->MercBaseID + TwoDigits(s + 1);
    // Star ids carry exactly two digits, so nothing follows star 99.
    if (s + 1 > 99 || data::MercStarData::GetData(next, false) == nullptr) {
        engine::Log::Warning("进阶失败，不存在下一阶佣兵！" + next);
        return false;
    }
    MercID = next;
    return true;
}

}  // namespace archive
