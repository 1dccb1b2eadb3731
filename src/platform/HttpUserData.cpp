/*
 * Maps a ranking entry to and from JSON and to log text through one field table. HttpRankingData
 * uses the same LoadData and ToJson for each row of its list.
 */
#include "src/platform/HttpUserData.h"

#include "src/platform/HttpRecordFields.h"

namespace platform {

namespace {

using U = HttpUserData;
// A new member needs a row here too, or it is neither loaded nor saved. Key and member are paired
// by hand, and swapping two integer members would still compile.
const http_record::Field<U> kFields[] = {
    {"userAccount", &U::userAccount, true},
    {"deviceId", &U::deviceId},
    {"nickName", &U::nickName, true},
    {"power", &U::power, true},
    {"country", &U::country},
    {"vip", &U::vip},
    {"kill", &U::kill},
    {"headShot", &U::headShot},
    {"killZombie", &U::killZombie},
    {"skinId", &U::skinId},
    {"roleLevel", &U::roleLevel},
    {"roleWeaponId1", &U::roleWeaponId1},
    {"roleWeaponLevel1", &U::roleWeaponLevel1},
    {"roleWeaponId2", &U::roleWeaponId2},
    {"roleWeaponLevel2", &U::roleWeaponLevel2},
    {"merc1Id", &U::merc1Id},
    {"merc1Level", &U::merc1Level},
    {"merc1WeaponId", &U::merc1WeaponId},
    {"merc1WeaponLevel", &U::merc1WeaponLevel},
    {"merc2Id", &U::merc2Id},
    {"merc2Level", &U::merc2Level},
    {"merc2WeaponId", &U::merc2WeaponId},
    {"merc2WeaponLevel", &U::merc2WeaponLevel},
    {"merc3Id", &U::merc3Id},
    {"merc3Level", &U::merc3Level},
    {"merc3WeaponId", &U::merc3WeaponId},
    {"merc3WeaponLevel", &U::merc3WeaponLevel},
    {"version", &U::version},
};

}  // namespace

void HttpUserData::LoadData(const nlohmann::json& node) { http_record::Read<U>(*this, kFields, node); }

nlohmann::ordered_json HttpUserData::ToJson() const {
    // ordered_json keeps the keys in the order they are added, here the table's; plain
    // nlohmann::json would sort them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    http_record::Write<U>(*this, kFields, out);
    return out;
}

std::string HttpUserData::ToString() const { return http_record::Text<U>(*this, kFields); }

}  // namespace platform
