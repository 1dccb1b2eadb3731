#pragma once
// The few platform services that the configuration loader and the player archive use. Those
// subsystems sit below the platform and never include its headers; they call these hooks,
// which the platform installs from its own sources when the program starts. A hook that is
// not installed answers as a host without services: one payment SDK "0", no analytics.

#include <string>
#include <vector>

namespace core {

/// Hooks into the platform services, installed by the platform.
struct PlatformHooks {
    /// The payment SDK ids the host reports.
    static std::vector<std::string> (*GetSDKIDs)();
    /// The payment SDK id of the main billing table.
    static std::string (*GetSDKID)();
    /// The payment SDK id of the third-party billing table.
    static std::string (*GetSDKID3rd)();
    /// Analytics: a level passed with that many stars.
    static void (*CountEventPassStar)(int stars, const std::string& levelId);
    /// Analytics: the role reached that level.
    static void (*SetUserLevel)(int level);
};

}  // namespace core
