/*
 * Builds a ranking entry in which only the account varies, so a test can tell entries apart by
 * account and expect the same constants in every other field set here.
 */
#include "tests/support/RankEntries.h"

namespace testsupport {

platform::HttpUserData SampleRankEntry(const std::string& account) {
    return platform::HttpUserData{
        .userAccount = account,
        .deviceId = "dev",
        .nickName = "狙击手",
        .power = 1234,
        .country = 86,
        .vip = 3,
        .kill = 40,
        .headShot = 12,
        .killZombie = 5,
        .skinId = 70004,
        .roleLevel = 9,
        .roleWeaponId1 = 1100302,
        .roleWeaponLevel1 = 4,
        .merc3WeaponLevel = 2,
        .version = 180,
    };
}

}  // namespace testsupport
