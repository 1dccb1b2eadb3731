#include "src/data/RoleData.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {
namespace {

int Value(RoleType type) { return static_cast<int>(type); }

}  // namespace

void RoleData::SetData(const nlohmann::json& row) {
    Level = GetInt(row, "Level");
    Energy = GetInt(row, "Energy");
    Hp = GetInt(row, "Hp");
    Attack = GetInt(row, "Attack");
    Def = GetInt(row, "Def");
    NextExp = GetInt(row, "NextExp");
}

std::string RoleData::ToString() const {
    return engine::Format("Level={0} Energy={1} Hp={2} Attack={3} Def={4} NextExp={5}", Level, Energy, Hp, Attack,
                          Def, NextExp);
}

bool RoleData::IsPlayerType(RoleType type) { return type == RoleType::Player; }
bool RoleData::IsMercType(RoleType type) { return type == RoleType::Merc; }
bool RoleData::IsFriendlyType(RoleType type) { return IsPlayerType(type) || IsMercType(type); }
bool RoleData::IsBossType(RoleType type) { return type == RoleType::EnemyBoss; }
bool RoleData::IsVipType(RoleType type) { return type == RoleType::EnemyVip; }

bool RoleData::IsEnemyType(RoleType type) {
    return Value(type) >= Value(RoleType::EnemyVip) && Value(type) <= Value(RoleType::EnemyBox);
}

bool RoleData::IsHumanType(RoleType type) {
    return Value(type) >= Value(RoleType::Hostage) && Value(type) <= Value(RoleType::EnemyRpg);
}

bool RoleData::IsExplodingType(RoleType type) {
    switch (type) {
        case RoleType::ExplodeBody:
        case RoleType::RoadBlock:
        case RoleType::OilDrum:
        case RoleType::EnemyTank:
        case RoleType::EnemyHelicopter: return true;
        default: return false;
    }
}

bool RoleData::IsSpecialRoleId(const std::string& id) {
    static const std::set<std::string> kSpecial = {"75450", "75451", "75452", "75453", "75454", "75455", "75461"};
    return kSpecial.count(id) != 0;
}

}  // namespace data
