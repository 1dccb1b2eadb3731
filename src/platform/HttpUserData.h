#pragma once
// The player's ranking entry, and one row of a ranking list.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// One ranking entry (payload of 5101, 5103 and 5105; rows of their replies).
class HttpUserData {
public:
    std::string userAccount;
    std::string deviceId;
    std::string nickName;
    int power = 0;
    int country = 0;
    int vip = 0;
    int kill = 0;
    int headShot = 0;
    int killZombie = 0;
    int skinId = 0;
    int roleLevel = 0;
    int roleWeaponId1 = 0;
    int roleWeaponLevel1 = 0;
    int roleWeaponId2 = 0;
    int roleWeaponLevel2 = 0;
    int merc1Id = 0;
    int merc1Level = 0;
    int merc1WeaponId = 0;
    int merc1WeaponLevel = 0;
    int merc2Id = 0;
    int merc2Level = 0;
    int merc2WeaponId = 0;
    int merc2WeaponLevel = 0;
    int merc3Id = 0;
    int merc3Level = 0;
    int merc3WeaponId = 0;
    int merc3WeaponLevel = 0;
    int version = 0;

    /// Reads every key (texts blank as empty, integers missing or empty as 0).
    void LoadData(const nlohmann::json& node);
    /// Every member in declaration order, each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// "userAccount=.. nickName=.. power=..".
    std::string ToString() const;
};

}  // namespace platform
