#include "src/data/CondPass.h"

#include "src/core/LocalizationUtility.h"
#include "src/data/CondStar.h"

namespace data {

void CondPass::ResetProgress() {
    KilledCount = 0;
    IsCompleted = false;
}

bool CondPass::CheckCompleted() {
    if (condPassType == CondPassType::KillNSpecailEnemy) IsCompleted = KilledCount >= killCount;
    return IsCompleted;
}

std::string CondPass::ToString() const {
    using core::LocalizationUtility;
    switch (condPassType) {
        case CondPassType::KillAllEnemy: return LocalizationUtility::GetValue4("TIP_PASS_KILL_MSG5");
        case CondPassType::KillAllBoss: return LocalizationUtility::GetValue4("TIP_PASS_KILL_MSG6");
        case CondPassType::KillNSpecailEnemy:
            return CondStar::FormatProgress(KilledCount, killCount,
                                            LocalizationUtility::GetValue4("TIP_PASS_KILL_MSG_COND1") +
                                                CondStar::GetKillTargetText(IsKillSpecial, killType));
        default: return {};
    }
}

}  // namespace data
