#include "src/data/CondStar.h"

#include <algorithm>
#include <array>

#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/core/Localize.h"

namespace data {

namespace {

// The name keys of the targets, by role type.
constexpr std::array<const char*, 17> kTargetKeys = {
    "TIP_PASS_KILL_MSG0",     "TIP_PASS_KILL_MSG1_2",  "TIP_PASS_KILL_MSG1_3",  "TIP_PASS_KILL_MSG1_4",
    "TIP_PASS_KILL_MSG1_5",   "TIP_PASS_KILL_MSG1_6",  "",                      "TIP_PASS_KILL_MSG1_7",
    "TIP_PASS_KILL_MSG1_8",   "TIP_PASS_KILL_MSG1_9",  "TIP_PASS_KILL_MSG1_10", "TIP_PASS_KILL_MSG1_11",
    "TIP_PASS_KILL_MSG1_12",  "TIP_PASS_KILL_MSG1_13", "TIP_PASS_KILL_MSG1_14", "TIP_PASS_KILL_MSG1_15",
    "TIP_PASS_KILL_MSG1_16",
};

}  // namespace

void CondStar::ResetProgress() {
    IsCompleted = false;
    KilledCount = 0;
    TimedCount = 0;
    HpPercentedCount = 0;
    PropUsedCount = 0;
}

bool CondStar::CheckCompleted() {
    switch (condStarType) {
        case CondStarType::ComboKill:
        case CondStarType::NormalKill:
        case CondStarType::HeadKill: IsCompleted = KilledCount >= killCount; break;
        case CondStarType::Timer: IsCompleted = TimedCount <= timeCount; break;
        case CondStarType::HpPercent: IsCompleted = HpPercentedCount >= hpPercentCount; break;
        case CondStarType::PropUse: IsCompleted = PropUsedCount >= propCount; break;
        default: break;
    }
    return IsCompleted;
}

std::string CondStar::ToString() const {
    const char* killKey = nullptr;
    switch (condStarType) {
        case CondStarType::ComboKill: killKey = "TIP_PASS_KILL_MSG_COND2"; break;
        case CondStarType::NormalKill: killKey = "TIP_PASS_KILL_MSG_COND1"; break;
        case CondStarType::HeadKill: killKey = "TIP_PASS_KILL_MSG_COND3"; break;
        case CondStarType::Timer: return engine::Format(core::Localize("TIP_PASS_KILL_MSG2"), timeCount);
        case CondStarType::HpPercent: return engine::Format(core::Localize("TIP_PASS_KILL_MSG3"), hpPercentCount);
        case CondStarType::PropUse:
            return engine::Format(core::Localize("TIP_PASS_KILL_MSG4"),
                    propCount, core::FacadeHooks::GetItemName(propID));
        default: return {};
    }
    return FormatProgress(KilledCount, killCount, core::Localize(killKey) + GetKillTargetText(isKillSpecial, killType));
}

std::string CondStar::FormatProgress(int done, int target, const std::string& format) {
    if (done <= 0) return engine::Format(format, target);
    return engine::Format(format, std::to_string(std::min(done, target)) + "/" + std::to_string(target));
}

std::string CondStar::GetKillTargetText(bool isSpecial, data::RoleType type) {
    if (!isSpecial) return core::Localize("TIP_PASS_KILL_MSG1_1");
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kTargetKeys.size())) return {};
    const char* key = kTargetKeys[static_cast<std::size_t>(index)];
    return *key == '\0' ? std::string() : core::Localize(key);
}

}  // namespace data
