/*
 * Saves and restores the player's record through one table of keys, and answers small lookups by
 * difficulty, equipment id and role level. The same table drives LoadData, ToJson and ToString, so
 * a key added there is read, written and logged together, and its place sets the written order.
 * The totals are built on first use and point back at this record, so they are neither stored nor
 * copied with it.
 */
#include "src/archive/RoleDataArchive.h"

#include "engine/Log.h"
#include "src/archive/RecordFields.h"
#include "src/core/FacadeHooks.h"
#include "src/core/GameTime.h"
#include "src/data/LevelData.h"

namespace archive {

namespace {

using R = RoleDataArchive;
using F = data::Field<R>;
// Marks the keys that keep the record's current value when the save has none. Without "RegionCode"
// a new record stays at "000", while a missing "RoleLevel", which is not marked, reads as 0 and
// not as its initial 1.
constexpr data::FieldRule Kept = data::FieldRule::Kept;

// Read on its own: a save without it warns once, then writes it.
void ReadFreeHotDiamond(R& r, const nlohmann::json& node, const char* key) {
    // The key is looked up first because Integer gives 0 for a missing key as well as for a stored
    // 0, so the number alone could not decide whether to warn.
    if (!ArchiveValue::StoredText(node, key)) {
        engine::Log::Warning("Use default FreeHotDiamond");
        r.FreeHotDiamond = 0;
    } else {
        r.FreeHotDiamond = ArchiveValue::Integer(node, key);
    }
}

// Every stored key in the written order.
const F kFields[] = {
    {"NickName", &R::NickName, Kept},
    {"RegionCode", &R::RegionCode, Kept},
    {"Kill", &R::Kill, Kept},
    {"HeadShot", &R::HeadShot, Kept},
    {"KillZombie", &R::KillZombie, Kept},
    {"RoleLevel", &R::RoleLevel},
    {"EquipLevel1", &R::EquipLevel1},
    {"EquipLevel2", &R::EquipLevel2},
    {"EquipLevel3", &R::EquipLevel3},
    {"EquipLevel4", &R::EquipLevel4},
    {"EquipLevel5", &R::EquipLevel5},
    {"SelectLevelID1", &R::SelectLevelID1, Kept},
    {"SelectLevelID2", &R::SelectLevelID2, Kept},
    {"SelectLevelID3", &R::SelectLevelID3, Kept},
    {"LevelHardNormal", &R::LevelHardNormal},
    {"DungeonID", [](R& r) -> std::string& { return r.dungeonKey.ID; }},
    {"DungeonRound", [](R& r) -> int& { return r.dungeonKey.Round; }},
    {"LevelIDUncharted", &R::LevelIDUncharted},
    {"LevelHardUncharted", &R::LevelHardUncharted},
    {"UnchartedTimes", &R::UnchartedTimes},
    {"UnchartedDate", &R::UnchartedDate},
    {"SoundOn", &R::SoundOn},
    {"OpSensitive", &R::OpSensitive},
    {"GraphQuality", &R::GraphQuality, Kept},
    {"EnableBC", &R::EnableBC, Kept},
    {"ShowWeapon", &R::ShowWeapon},
    {"ShowOpenStory", &R::ShowOpenStory},
    {"EnergyIntervalTime", &R::EnergyIntervalTime},
    {"EnergyLastTime", &R::EnergyLastTime},
    {"PosterLastTime", &R::PosterLastTime},
    {"LoginDays", &R::LoginDays},
    {"CachedNetTime", &R::CachedNetTime},
    {"DBSeqID", &R::DBSeqID},
    {"FreeDiamond", &R::FreeDiamond},
    {"FreeCoin", &R::FreeCoin},
    {"OpCode", &R::OpCode},
    {"IsHeroWeaponBuy1", &R::IsHeroWeaponBuy1},
    {"IsHeroWeaponBuy2", &R::IsHeroWeaponBuy2},
    {"IsHeroWeaponDraw", &R::IsHeroWeaponDraw},
    {"HotSellCount", &R::HotSellCount},
    {"HotSellReadyTime", &R::HotSellReadyTime},
    {"HardUnlockTip1", &R::HardUnlockTip1},
    {"HardUnlockTip2", &R::HardUnlockTip2},
    {"HardUnlockTip3", &R::HardUnlockTip3},
    {"IsRebate1", &R::IsRebate1, Kept},
    {"RebateAmount1", &R::RebateAmount1, Kept},
    {"RebateReadyTime", &R::RebateReadyTime, Kept},
    {"RateTimes", &R::RateTimes},
    {"PayID1_Diamod500_HasBuy", &R::PayID1_Diamod500_HasBuy},
    {"PayID2_Diamod1200_HasBuy", &R::PayID2_Diamod1200_HasBuy},
    {"PayID3_Diamod2580_HasBuy", &R::PayID3_Diamod2580_HasBuy},
    {"PayID4_Diamod4350_HasBuy", &R::PayID4_Diamod4350_HasBuy},
    {"PayID5_Coin68888_HasBuy", &R::PayID5_Coin68888_HasBuy},
    {"PayID6_Coin288888_HasBuy", &R::PayID6_Coin288888_HasBuy},
    {"PayID7_MonthCard_HasBuy", &R::PayID7_MonthCard_HasBuy},
    {"PayID8_OneKeyReward_HasBuy", &R::PayID8_OneKeyReward_HasBuy},
    {"PayID9_Revive_HasBuy", &R::PayID9_Revive_HasBuy},
    {"PayID10_Newbie_HasBuy", &R::PayID10_Newbie_HasBuy},
    {"PayID11_Super_HasBuy", &R::PayID11_Super_HasBuy},
    {"PayID12_Supply_HasBuy", &R::PayID12_Supply_HasBuy},
    {"PayID13_SWeapon_HasBuy", &R::PayID13_SWeapon_HasBuy},
    {"PayID14_SMerc_HasBuy", &R::PayID14_SMerc_HasBuy},
    {"PayID15_OneKeyMaxLevel_HasBuy", &R::PayID15_OneKeyMaxLevel_HasBuy},
    {"PayID16_PT_HasBuy", &R::PayID16_PT_HasBuy, Kept},
    {"PayID17_Deluxe_HasBuy", &R::PayID17_Deluxe_HasBuy, Kept},
    {"PayID18_Senior_HasBuy", &R::PayID18_Senior_HasBuy, Kept},
    {"FreeHotDiamond", F::Custom{&ReadFreeHotDiamond, [](const R& r) { return ArchiveValue::IntegerText(r.FreeHotDiamond); }}},
};

}  // namespace

// Assignment drops this record's own totals and does not take the other's, since those point at
// the other record. The next TotalData call builds them from the newly assigned fields. A
// reference got from TotalData before the assignment must not be used after it.
RoleDataArchive::TotalsSlot& RoleDataArchive::TotalsSlot::operator=(const TotalsSlot& other) {
    // Self-assignment changes no field, so the totals and the references to them stay valid.
    if (this != &other) data.reset();
    return *this;
}

void RoleDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json RoleDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string RoleDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

PlayerTotalData& RoleDataArchive::TotalData() {
    if (!totals_.data) {
        totals_.data = std::make_unique<PlayerTotalData>(this);
        // The object is already in its slot when it is recalculated, so a TotalData call made
        // meanwhile would find it and not build a second one. This runs only on creation: later
        // calls return the totals as they stand, even if fields of the record have changed since.
        totals_.data->Recalculate();
    }
    return *totals_.data;
}

engine::DateTime RoleDataArchive::RoleCachedNetTime() const { return core::GameTime::GetRoleCachedNetTime(CachedNetTime); }

void RoleDataArchive::SetRoleCachedNetTime(engine::DateTime value) {
    core::GameTime::SetRoleCachedNetTime(CachedNetTime, value);
}

std::string RoleDataArchive::GetLevelHardById(int id) const {
    switch (id) {
        case 1: return SelectLevelID1;
        case 2: return SelectLevelID2;
        case 3: return SelectLevelID3;
        default:
            engine::Log::Warning("得到未知难度关卡！" + std::to_string(LevelHardNormal));
            return std::string();
    }
}

// A save without "LevelHardNormal" loads it as 0, which matches no difficulty, so the result is
// then the empty text and a warning is logged.
std::string RoleDataArchive::GetLevelHardNormal() const { return GetLevelHardById(LevelHardNormal); }

// Only the selection of the level's own difficulty is replaced: a level with HardLevel 2 changes
// SelectLevelID2 and leaves the other two alone.
void RoleDataArchive::SetLevelHardById(const data::LevelData& level) {
    switch (level.HardLevel) {
        case 1: SelectLevelID1 = level.ID; break;
        case 2: SelectLevelID2 = level.ID; break;
        case 3: SelectLevelID3 = level.ID; break;
        default:
            engine::Log::Warning("保存未知难度关卡！" + level.ID + "/" + std::to_string(level.HardLevel));
            break;
    }
}

// Maps an equipment id to the field that holds its level, so that reading and raising share one
// mapping. An unknown id gives null, which the caller must test. The pointer leads into this
// record and is good only while the record lives.
int* RoleDataArchive::EquipLevelField(const std::string& equipId) {
    if (equipId == data::EquipData::EquipCategory1) return &EquipLevel1;
    if (equipId == data::EquipData::EquipCategory2) return &EquipLevel2;
    if (equipId == data::EquipData::EquipCategory3) return &EquipLevel3;
    if (equipId == data::EquipData::EquipCategory4) return &EquipLevel4;
    if (equipId == data::EquipData::EquipCategory5) return &EquipLevel5;
    return nullptr;
}

int RoleDataArchive::GetEquipLevel(const std::string& equipId) const {
    // The cast lets this const method share the non-const lookup. The lookup changes nothing, and
    // the result is only read, through a pointer to const.
    if (const int* field = const_cast<RoleDataArchive*>(this)->EquipLevelField(equipId)) return *field;
    engine::Log::Warning("得到未知类型装备信息！" + equipId);
    // This is also the level each piece starts at, so a caller cannot tell an unknown id from a
    // real level 1 by the result.
    return 1;
}

// The step is added with no upper or lower limit, so a negative n lowers the level.
void RoleDataArchive::AddEquipLevel(const std::string& equipId, int n) {
    if (int* field = EquipLevelField(equipId)) {
        *field += n;
        return;
    }
    engine::Log::Warning("得到未知类型装备信息！" + equipId);
}

// The unlock level is asked for on each call and not stored here; a role level equal to it is
// enough.
bool RoleDataArchive::IsRoleLevelAtLeastA() const { return RoleLevel >= core::FacadeHooks::DungeonUnlockLevel(); }

bool RoleDataArchive::IsRoleLevelAtLeastB() const { return RoleLevel >= core::FacadeHooks::UnchartedUnlockLevel(); }

}  // namespace archive
