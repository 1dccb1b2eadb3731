/*
 * Formats game events as text lines and passes them to Count, which writes them to the debug log
 * unless test mode is on. Static initialization also connects two of the counters to core's
 * platform hooks, so core can report without depending on this class.
 */
#include "src/platform/AnalyseUtil.h"

#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/core/PlatformHooks.h"

namespace platform {
namespace {
// A function-local static is built on first use, so the key is usable even from other static
// initializers.
std::string& Key() {
    static std::string key;
    return key;
}
void Count(const std::string& line) {
    // Test mode sends nothing, not even to the log.
    if (core::GameHelper::IsTestMode) return;
    engine::Log::Debug("analytics: " + line);
}

// The player archive counts its analytics through core's platform hooks.
[[maybe_unused]] const bool kHooksInstalled = [] {
    // Runs before main or at the latest with this unit's static initialization; the constant
    // exists only to trigger the assignments.
    core::PlatformHooks::CountEventPassStar = &AnalyseUtil::CountEventPassStar;
    core::PlatformHooks::SetUserLevel = &AnalyseUtil::SetUserLevel;
    return true;
}();
}  // namespace

void AnalyseUtil::Init(const std::string& appKey) { Key() = appKey; }
bool AnalyseUtil::HasKey() { return !Key().empty(); }

void AnalyseUtil::GainCoin(const std::string& content, long long count1, long long count2) {
    Count("gain coin " + content + " " + std::to_string(count1) + " " + std::to_string(count2));
}
void AnalyseUtil::LostCoin(const std::string& title, long long count1, long long count2) {
    Count("lost coin " + title + " " + std::to_string(count1) + " " + std::to_string(count2));
}
void AnalyseUtil::LostDiamond(const std::string& title, long long args1, long long args2) {
    Count("lost diamond " + title + " " + std::to_string(args1) + " " + std::to_string(args2));
}
void AnalyseUtil::CountEventWeapon(const std::string& des) { Count("武器获得 " + des); }
void AnalyseUtil::CountEventSkin(const std::string& des) { Count("皮肤获得 " + des); }
void AnalyseUtil::LevelBegin(const std::string& levelId) { Count("level begin " + levelId); }
void AnalyseUtil::LevelComplete(const std::string& levelId) { Count("level complete " + levelId); }
// The parameters are swapped in the line: 3 stars on level 12 reads "pass star 12 3".
void AnalyseUtil::CountEventPassStar(int stars, const std::string& levelId) {
    Count("pass star " + levelId + " " + std::to_string(stars));
}

}  // namespace platform
