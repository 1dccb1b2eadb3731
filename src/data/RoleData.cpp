/*
 * Reads and prints the values of one role level through a single column table, and answers
 * questions about a role's kind from its RoleType value. The range tests compare the enum's
 * numbers, so renumbering or inserting kinds in RoleType changes their answers.
 */
#include "src/data/RoleData.h"

#include <nlohmann/json.hpp>
#include <set>

#include "src/data/Fields.h"

namespace data {
namespace {

int Value(RoleType type) { return static_cast<int>(type); }

using R = RoleData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"Level", &R::Level},
    {"Energy", &R::Energy},
    {"Hp", &R::Hp},
    {"Attack", &R::Attack},
    {"Def", &R::Def},
    {"NextExp", &R::NextExp},
};

}  // namespace

void RoleData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

std::string RoleData::ToString() const { return RowFields::Text(*this, kFields); }

bool RoleData::IsPlayerType(RoleType type) { return type == RoleType::Player; }
bool RoleData::IsMercType(RoleType type) { return type == RoleType::Merc; }
bool RoleData::IsFriendlyType(RoleType type) { return IsPlayerType(type) || IsMercType(type); }
bool RoleData::IsBossType(RoleType type) { return type == RoleType::EnemyBoss; }
bool RoleData::IsVipType(RoleType type) { return type == RoleType::EnemyVip; }

// Holds for 8 to 16: EnemyBox counts as an enemy, while Hostage (7) falls just below.
bool RoleData::IsEnemyType(RoleType type) {
    return Value(type) >= Value(RoleType::EnemyVip) && Value(type) <= Value(RoleType::EnemyBox);
}

// Holds for 7 to 13, so Hostage passes without being an enemy; Player (5), Merc (6) and EnemyTank
// (14) fail.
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

// Ids match as exact text, and the set is no plain range: 75455 is followed by 75461.
bool RoleData::IsSpecialRoleId(const std::string& id) {
    static const std::set<std::string> kSpecial = {"75450", "75451", "75452", "75453", "75454", "75455", "75461"};
    return kSpecial.count(id) != 0;
}

}  // namespace data
