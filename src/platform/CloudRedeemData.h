#pragma once
// One gift code defined by the cloud parameters, redeemed by the free-diamond panel.

#include <string>

namespace platform {

/// A cloud gift code.
class CloudRedeemData {
public:
    /// The code the player types.
    std::string ID;
    /// 1: only LaunchAccount may redeem it.
    int LaunchType = 0;
    std::string LaunchAccount = "0";
    /// 1 exactly VersionCode, 2 from VersionCode on (the opposite sense of a trigger record's 2),
    /// any other value every version.
    int VersionType = 0;
    int VersionCode = 0;
    /// 1: not before StartDate ("yyyy-MM-dd").
    int StartType = 0;
    std::string StartDate = "0";
    /// 1: not after EndDate ("yyyy-MM-dd").
    int EndType = 0;
    std::string EndDate = "0";
    /// 0 grants the items, 1 runs Command, any other value grants nothing.
    int RewardType = 0;
    /// "ResetTime" is the only command.
    std::string Command = "0";
    std::string Item1 = "0";
    std::string Item2 = "0";
    std::string Item3 = "0";
    std::string Item4 = "0";
    std::string Item5 = "0";
    std::string Item6 = "0";
    int Item1Amount = 0;
    int Item2Amount = 0;
    int Item3Amount = 0;
    int Item4Amount = 0;
    int Item5Amount = 0;
    int Item6Amount = 0;

    /// Every field as name=value, separated by blanks, for logs.
    std::string ToString() const;
};

}  // namespace platform
