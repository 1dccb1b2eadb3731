/*
 * Keeps one owned mercenary: its stored fields, its weapon link, its growth and its derived
 * fighting values. SetData must bring an old id into the long form first, because growth and the
 * default weapon look up the star table by MercID. The derived values are cached, and once made
 * they change only through RecalculateTotals, which AddMercExp calls when the level rises. The
 * carried weapon is held by sequence id and found through the lookup at each use, so its entry may
 * vanish in between.
 */
#include "src/archive/MercDataArchive.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "src/archive/RecordFields.h"
#include "src/core/FacadeHooks.h"
#include "src/data/MercData.h"
#include "src/data/MercSkinData.h"
#include "src/data/MercStarData.h"
#include "src/data/WeaponStarData.h"

namespace archive {

namespace {

using V = ArchiveValue;

// A star as at least two digits, as the star table's ids carry it.
std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

using R = MercDataArchive;

// The slot is stored as its number; a number that names no slot reads as none.
const data::Field<R>::Custom kEquipNo{
    [](R& r, const nlohmann::json& node, const char* key) { r.EquipNo = R::ToMercType(V::Integer(node, key)); },
    [](const R& r) { return V::IntegerText(static_cast<int>(r.EquipNo)); }};

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"SeqID", &R::SeqID},
    {"MercID", &R::MercID},
    {"Equip", &R::Equip},
    {"EquipNo", kEquipNo},
    {"Amount", &R::Amount},
    {"Level", &R::Level},
    {"Exp", &R::Exp},
    {"Star", &R::StarInV228, data::FieldRule::Kept},
    {"WeaponEquip", &R::WeaponEquip},
    {"WeaponSeqID", &R::WeaponSeqID},
    {"EquipLevel1", &R::EquipLevel1},
    {"EquipLevel2", &R::EquipLevel2},
    {"EquipLevel3", &R::EquipLevel3},
    {"EquipLevel4", &R::EquipLevel4},
    {"EquipLevel5", &R::EquipLevel5},
};

// A fielded mercenary's skin record names its archive entry by the entry's text form.
[[maybe_unused]] const bool kSkinTextInstalled =
    (data::MercSkinData::ArchiveText = [](const MercDataArchive& merc) { return merc.ToString(); }, true);

}  // namespace

// The range is checked before the cast, so a stored 7 becomes None instead of an enum value that
// names no slot.
MercType MercDataArchive::ToMercType(int value) {
    return (value >= 1 && value <= 4) ? static_cast<MercType>(value) : MercType::None;
}

void MercDataArchive::SetData(const nlohmann::json& node) {
    RecordFields::Read(*this, kFields, node);
    // Older saves kept the star apart from a five-character id.
    if (!MercID.empty() && MercID.size() <= 5) {
        // Id "10001" with star 2 becomes "1000102"; at seven characters it is no longer converted
        // on the next load. A fresh record whose object has no star uses the default 1 and gets
        // "01".
        MercID += TwoDigits(StarInV228);
        engine::Log::Info("升级佣兵ID=" + MercID);
    }
}

nlohmann::ordered_json MercDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string MercDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

void MercDataArchive::InitData(const std::string& seqID, const std::string& mercID, int amount, int level,
                               bool fielded) {
    SeqID = seqID;
    MercID = mercID;
    Amount = amount;
    Level = level;
    // Sets only the fielded mark; the slot number stays as it was until EquipMerc gives one.
    Equip = fielded;
}

const data::TotalData& MercDataArchive::TotalData() {
    if (!totalData_) {
        // The value must exist before Recalculate, which is handed a reference to it and to the
        // extras, so both are filled in the same run.
        totalData_.emplace();
        MercTotals::Recalculate(*totalData_, totalExtras_, this);
    }
    return *totalData_;
}

const MercTotals& MercDataArchive::TotalExtras() {
    // Called for its effect: it makes sure the extras have been calculated before they are handed
    // out.
    TotalData();
    return totalExtras_;
}

void MercDataArchive::RecalculateTotals() {
    if (!totalData_) {
        // The first use already calculates, so returning afterwards avoids doing the work twice.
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
        // The entry is released before the fields below are cleared, because the lookup needs both
        // WeaponEquip and WeaponSeqID to find it.
        if (WeaponDataArchive* weapon = GetWeaponDataEquip()) weapon->UnEquip();
    }
    WeaponSeqID.clear();
    WeaponEquip = false;
}

WeaponDataArchive* MercDataArchive::GetWeaponDataEquip() const {
    // With no lookup set, a carried weapon gives null too, just as if its entry were gone.
    if (!WeaponEquip || !weaponLookup_) return nullptr;
    return weaponLookup_(WeaponSeqID);
}

std::shared_ptr<data::WeaponStarData> MercDataArchive::GetMercWeaponStarData() const {
    if (WeaponEquip) {
        // A carried entry that is found decides alone: if its star row is missing, the table's
        // default weapon is not tried.
        if (const WeaponDataArchive* weapon = GetWeaponDataEquip()) return core::FacadeHooks::GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log);
        // The carried entry is gone: fight with the table's own weapon rather than nothing.
        engine::Log::Warning("佣兵携带的武器不存在！" + WeaponSeqID);
    }
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, core::OnMiss::Log);
    if (star == nullptr || star->MercBaseData == nullptr) return nullptr;
    return core::FacadeHooks::GetWeaponStarData(star->MercBaseData->WeaponID, core::OnMiss::Log);
}

int MercDataArchive::GetEquipLevel(const std::string& equipId) const {
    if (equipId == "50001") return EquipLevel1;
    if (equipId == "50002") return EquipLevel2;
    if (equipId == "50003") return EquipLevel3;
    if (equipId == "50004") return EquipLevel4;
    if (equipId == "50005") return EquipLevel5;
    engine::Log::Warning("佣兵查找未知装备分类！" + equipId);
    // An unknown id gives 1, the level each piece has in a fresh record.
    return 1;
}

bool MercDataArchive::AddMercExp(int exp) {
    const int oldLevel = Level;
    // Saturate: a huge grant must not wrap the sum.
    const long long total = static_cast<long long>(exp) + Exp;
    // LevelUpByExp raises Level itself and returns the rest. With 50 held, 120 granted and steps
    // of 100 and then 150, the sum 170 pays for one level and leaves 70.
    Exp = LevelUpByExp(static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
    if (Level <= oldLevel) return false;
    engine::Log::Info("佣兵升级" + std::to_string(oldLevel) + " >>> " + std::to_string(Level));
    RecalculateTotals();
    return true;
}

int MercDataArchive::LevelUpByExp(int exp) {
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, core::OnMiss::Log);
    if (star == nullptr || star->MercBaseData == nullptr) {
        engine::Log::Warning("佣兵升级失败，未找到佣兵数据！" + MercID);
        // Handing back the whole sum keeps the experience for later, with Level unchanged.
        return exp;
    }
    // A loop, not the recursion it reads as: a large grant must not grow the stack.
    for (;;) {
        const int need = star->MercBaseData->GetLevelUpExp(Level);
        // A need of zero or less must stop the climb, since subtracting it would never use up exp
        // and the loop might not end.
        if (need <= 0 || exp < need) return exp;
        ++Level;
        exp -= need;
    }
}

bool MercDataArchive::StarUp() {
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(MercID, core::OnMiss::Log);
    if (star == nullptr) {
        engine::Log::Warning("进阶失败，未找到佣兵数据！" + MercID);
        return false;
    }
    const int s = star->Star;
    engine::Log::Info("佣兵进阶" + std::to_string(s) + " >>> " + std::to_string(s + 1));
    // Built from the base id, not from MercID, so the star digits are replaced and not appended:
    // star 1 leads to "02", star 9 to "10".
    const std::string next = star->MercBaseID + TwoDigits(s + 1);
    // Star ids carry exactly two digits, so nothing follows star 99.
    if (s + 1 > 99 || data::MercStarData::GetData(next, core::OnMiss::Quiet) == nullptr) {
        engine::Log::Warning("进阶失败，不存在下一阶佣兵！" + next);
        return false;
    }
    // Assigned only once the next star's row is known to exist, so a refused step leaves the
    // record as it was.
    MercID = next;
    return true;
}

}  // namespace archive
