#pragma once
// A ranking entry as the game service lists it, with every value a ranking row shows set to
// something other than its default, for the records' and the ranking screen's tests.

#include <string>

#include "src/platform/HttpUserData.h"

namespace testsupport {

/// The entry of `account`: "狙击手", power 1234, region 86, VIP 3, 40 kills, 12 head shots,
/// 5 zombies, skin 70004, level 9, main weapon 1100302 at level 4, version 180.
platform::HttpUserData SampleRankEntry(const std::string& account);

}  // namespace testsupport
