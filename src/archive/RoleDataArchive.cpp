#include "src/archive/RoleDataArchive.h"

#include <variant>

#include "engine/Log.h"
#include "src/archive/ArchiveValue.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/data/LevelData.h"

namespace archive {

namespace {

enum class Rule { Text, TextKept, Int, IntKept, Flag, FlagKept, Real };

using Member = std::variant<std::string RoleDataArchive::*, int RoleDataArchive::*, bool RoleDataArchive::*,
                            float RoleDataArchive::*>;

struct Field {
    const char* key;
    Rule rule;
    Member member;
};

using R = RoleDataArchive;

// Every stored key except the dungeon pair and "FreeHotDiamond", which are read on their own;
// kDungeonAt is where the dungeon pair sits in the written order.
const Field kFields[] = {
    {"NickName", Rule::TextKept, &R::NickName},
    {"RegionCode", Rule::TextKept, &R::RegionCode},
    {"Kill", Rule::IntKept, &R::Kill},
    {"HeadShot", Rule::IntKept, &R::HeadShot},
    {"KillZombie", Rule::IntKept, &R::KillZombie},
    {"RoleLevel", Rule::Int, &R::RoleLevel},
    {"EquipLevel1", Rule::Int, &R::EquipLevel1},
    {"EquipLevel2", Rule::Int, &R::EquipLevel2},
    {"EquipLevel3", Rule::Int, &R::EquipLevel3},
    {"EquipLevel4", Rule::Int, &R::EquipLevel4},
    {"EquipLevel5", Rule::Int, &R::EquipLevel5},
    {"SelectLevelID1", Rule::TextKept, &R::SelectLevelID1},
    {"SelectLevelID2", Rule::TextKept, &R::SelectLevelID2},
    {"SelectLevelID3", Rule::TextKept, &R::SelectLevelID3},
    {"LevelHardNormal", Rule::Int, &R::LevelHardNormal},
    // "DungeonID", "DungeonRound" go here.
    {"LevelIDUncharted", Rule::Text, &R::LevelIDUncharted},
    {"LevelHardUncharted", Rule::Int, &R::LevelHardUncharted},
    {"UnchartedTimes", Rule::Int, &R::UnchartedTimes},
    {"UnchartedDate", Rule::Text, &R::UnchartedDate},
    {"SoundOn", Rule::Flag, &R::SoundOn},
    {"OpSensitive", Rule::Real, &R::OpSensitive},
    {"GraphQuality", Rule::IntKept, &R::GraphQuality},
    {"EnableBC", Rule::IntKept, &R::EnableBC},
    {"ShowWeapon", Rule::Int, &R::ShowWeapon},
    {"ShowOpenStory", Rule::Flag, &R::ShowOpenStory},
    {"EnergyIntervalTime", Rule::Int, &R::EnergyIntervalTime},
    {"EnergyLastTime", Rule::Int, &R::EnergyLastTime},
    {"PosterLastTime", Rule::Int, &R::PosterLastTime},
    {"LoginDays", Rule::Int, &R::LoginDays},
    {"CachedNetTime", Rule::Text, &R::CachedNetTime},
    {"DBSeqID", Rule::Int, &R::DBSeqID},
    {"FreeDiamond", Rule::Int, &R::FreeDiamond},
    {"FreeCoin", Rule::Int, &R::FreeCoin},
    {"OpCode", Rule::Int, &R::OpCode},
    {"IsHeroWeaponBuy1", Rule::Flag, &R::IsHeroWeaponBuy1},
    {"IsHeroWeaponBuy2", Rule::Flag, &R::IsHeroWeaponBuy2},
    {"IsHeroWeaponDraw", Rule::Flag, &R::IsHeroWeaponDraw},
    {"HotSellCount", Rule::Int, &R::HotSellCount},
    {"HotSellReadyTime", Rule::Int, &R::HotSellReadyTime},
    {"HardUnlockTip1", Rule::Flag, &R::HardUnlockTip1},
    {"HardUnlockTip2", Rule::Flag, &R::HardUnlockTip2},
    {"HardUnlockTip3", Rule::Flag, &R::HardUnlockTip3},
    {"IsRebate1", Rule::FlagKept, &R::IsRebate1},
    {"RebateAmount1", Rule::IntKept, &R::RebateAmount1},
    {"RebateReadyTime", Rule::IntKept, &R::RebateReadyTime},
    {"RateTimes", Rule::Int, &R::RateTimes},
    {"PayID1_Diamod500_HasBuy", Rule::Flag, &R::PayID1_Diamod500_HasBuy},
    {"PayID2_Diamod1200_HasBuy", Rule::Flag, &R::PayID2_Diamod1200_HasBuy},
    {"PayID3_Diamod2580_HasBuy", Rule::Flag, &R::PayID3_Diamod2580_HasBuy},
    {"PayID4_Diamod4350_HasBuy", Rule::Flag, &R::PayID4_Diamod4350_HasBuy},
    {"PayID5_Coin68888_HasBuy", Rule::Flag, &R::PayID5_Coin68888_HasBuy},
    {"PayID6_Coin288888_HasBuy", Rule::Flag, &R::PayID6_Coin288888_HasBuy},
    {"PayID7_MonthCard_HasBuy", Rule::Flag, &R::PayID7_MonthCard_HasBuy},
    {"PayID8_OneKeyReward_HasBuy", Rule::Flag, &R::PayID8_OneKeyReward_HasBuy},
    {"PayID9_Revive_HasBuy", Rule::Flag, &R::PayID9_Revive_HasBuy},
    {"PayID10_Newbie_HasBuy", Rule::Flag, &R::PayID10_Newbie_HasBuy},
    {"PayID11_Super_HasBuy", Rule::Flag, &R::PayID11_Super_HasBuy},
    {"PayID12_Supply_HasBuy", Rule::Flag, &R::PayID12_Supply_HasBuy},
    {"PayID13_SWeapon_HasBuy", Rule::Flag, &R::PayID13_SWeapon_HasBuy},
    {"PayID14_SMerc_HasBuy", Rule::Flag, &R::PayID14_SMerc_HasBuy},
    {"PayID15_OneKeyMaxLevel_HasBuy", Rule::Flag, &R::PayID15_OneKeyMaxLevel_HasBuy},
    {"PayID16_PT_HasBuy", Rule::FlagKept, &R::PayID16_PT_HasBuy},
    {"PayID17_Deluxe_HasBuy", Rule::FlagKept, &R::PayID17_Deluxe_HasBuy},
    {"PayID18_Senior_HasBuy", Rule::FlagKept, &R::PayID18_Senior_HasBuy},
};
constexpr std::size_t kDungeonAt = 15;

constexpr const char* kFreeHotDiamond = "FreeHotDiamond";

void ReadField(RoleDataArchive& r, const Field& f, const nlohmann::json& node) {
    std::visit(
        [&](auto member) {
            auto& value = r.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                value = f.rule == Rule::TextKept ? ArchiveValue::TextKept(node, f.key, value)
                                                 : ArchiveValue::Text(node, f.key);
            } else if constexpr (std::is_same_v<T, int>) {
                value = f.rule == Rule::IntKept ? ArchiveValue::IntegerKept(node, f.key, value)
                                                : ArchiveValue::Integer(node, f.key);
            } else if constexpr (std::is_same_v<T, bool>) {
                value = f.rule == Rule::FlagKept ? ArchiveValue::FlagKept(node, f.key, value)
                                                 : ArchiveValue::Flag(node, f.key);
            } else {
                value = ArchiveValue::Real(node, f.key);
            }
        },
        f.member);
}

std::string FieldText(const RoleDataArchive& r, const Field& f) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = r.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) return value;
            else if constexpr (std::is_same_v<T, int>) return ArchiveValue::IntegerText(value);
            else if constexpr (std::is_same_v<T, bool>) return ArchiveValue::FlagText(value);
            else return ArchiveValue::RealText(value);
        },
        f.member);
}

// Visits (key, text) in the written order.
template <class Fn>
void ForEachText(const RoleDataArchive& r, Fn&& fn) {
    std::size_t i = 0;
    for (const Field& f : kFields) {
        if (i++ == kDungeonAt) {
            fn("DungeonID", r.dungeonKey.ID);
            fn("DungeonRound", ArchiveValue::IntegerText(r.dungeonKey.Round));
        }
        fn(f.key, FieldText(r, f));
    }
    fn(kFreeHotDiamond, ArchiveValue::IntegerText(r.FreeHotDiamond));
}

}  // namespace

RoleDataArchive::RoleDataArchive(const RoleDataArchive& other) { *this = other; }

RoleDataArchive& RoleDataArchive::operator=(const RoleDataArchive& other) {
    if (this == &other) return *this;
    for (const Field& f : kFields)
        std::visit([&](auto member) { this->*member = other.*member; }, f.member);
    dungeonKey = other.dungeonKey;
    FreeHotDiamond = other.FreeHotDiamond;
    // Totals point back at their record, so a copy never shares them.
    totalData_.reset();
    return *this;
}

RoleDataArchive::~RoleDataArchive() = default;

void RoleDataArchive::LoadData(const nlohmann::json& node) {
    std::size_t i = 0;
    for (const Field& f : kFields) {
        if (i++ == kDungeonAt) {
            dungeonKey.ID = ArchiveValue::Text(node, "DungeonID");
            dungeonKey.Round = ArchiveValue::Integer(node, "DungeonRound");
        }
        ReadField(*this, f, node);
    }
    if (!ArchiveValue::StoredText(node, kFreeHotDiamond)) {
        engine::Log::Warning("Use default FreeHotDiamond");
        FreeHotDiamond = 0;
    } else {
        FreeHotDiamond = ArchiveValue::Integer(node, kFreeHotDiamond);
    }
}

nlohmann::json RoleDataArchive::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    ForEachText(*this, [&](const char* key, const std::string& text) { out[key] = text; });
    return out;
}

std::string RoleDataArchive::ToString() const {
    std::string text;
    ForEachText(*this, [&](const char* key, const std::string& value) {
        if (!text.empty()) text += ' ';
        text += key;
        text += '=';
        text += value;
    });
    return text;
}

PlayerTotalData& RoleDataArchive::TotalData() {
    if (!totalData_) {
        totalData_ = std::make_unique<PlayerTotalData>(this);
        totalData_->Recalculate();
    }
    return *totalData_;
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

std::string RoleDataArchive::GetLevelHardNormal() const { return GetLevelHardById(LevelHardNormal); }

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

int* RoleDataArchive::EquipLevelField(const std::string& equipId) {
    if (equipId == data::EquipData::EquipCategory1) return &EquipLevel1;
    if (equipId == data::EquipData::EquipCategory2) return &EquipLevel2;
    if (equipId == data::EquipData::EquipCategory3) return &EquipLevel3;
    if (equipId == data::EquipData::EquipCategory4) return &EquipLevel4;
    if (equipId == data::EquipData::EquipCategory5) return &EquipLevel5;
    return nullptr;
}

int RoleDataArchive::GetEquipLevel(const std::string& equipId) const {
    if (const int* field = const_cast<RoleDataArchive*>(this)->EquipLevelField(equipId)) return *field;
    engine::Log::Warning("得到未知类型装备信息！" + equipId);
    return 1;
}

void RoleDataArchive::AddEquipLevel(const std::string& equipId, int n) {
    if (int* field = EquipLevelField(equipId)) {
        *field += n;
        return;
    }
    engine::Log::Warning("得到未知类型装备信息！" + equipId);
}

bool RoleDataArchive::IsRoleLevelAtLeastA() const { return RoleLevel >= core::GameHelper::DungeonUnlockLevel; }

bool RoleDataArchive::IsRoleLevelAtLeastB() const { return RoleLevel >= core::GameHelper::UnchartedUnlockLevel; }

}  // namespace archive
