#pragma once
// Analytics counters. The desktop build sends nothing: each count is a log line.

#include <string>

namespace platform {

class AnalyseUtil {
public:
    /// Takes the analytics application key (kept, never logged).
    static void Init(const std::string& appKey);
    static void GainCoin(const std::string& content, long long count1, long long count2);
    static void LostCoin(const std::string& title, long long count1, long long count2);
    static void LostDiamond(const std::string& title, long long args1, long long args2);
    /// Counts "武器获得".
    static void CountEventWeapon(const std::string& des);
    /// Counts "皮肤获得".
    static void CountEventSkin(const std::string& des);
    static void CountEventPassStar(int stars, const std::string& levelId);
    static void SetUserLevel(int level) { (void)level; }
    /// A level starts.
    static void LevelBegin(const std::string& levelId);
    /// A level ends.
    static void LevelComplete(const std::string& levelId);
    /// True once Init got a key.
    static bool HasKey();
};

}  // namespace platform
