#include "src/core/PlatformHooks.h"

namespace core {
namespace {

std::vector<std::string> NoSDKIDs() { return {"0"}; }
std::string NoSDKID() { return "0"; }
void NoCount(int, const std::string&) {}
void NoLevel(int) {}

}  // namespace

// Constant-initialised, so a platform file's start-up code may install over them in any order.
std::vector<std::string> (*PlatformHooks::GetSDKIDs)() = &NoSDKIDs;
std::string (*PlatformHooks::GetSDKID)() = &NoSDKID;
std::string (*PlatformHooks::GetSDKID3rd)() = &NoSDKID;
void (*PlatformHooks::CountEventPassStar)(int, const std::string&) = &NoCount;
void (*PlatformHooks::SetUserLevel)(int) = &NoLevel;

}  // namespace core
