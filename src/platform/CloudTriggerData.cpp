/*
 * Answers questions about one trigger record, where certain field values stand for a general rule
 * and other values are taken as they are.
 */
#include "src/platform/CloudTriggerData.h"

#include <algorithm>

#include "engine/Text.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"

namespace platform {

bool CloudTriggerData::IsVersionValid(int version) const {
    switch (VersionType) {
        case 1: return version == VersionCode;
        // With VersionCode 180, case 2 accepts version 175 and refuses 181, and case 3 does the
        // reverse; both accept 180.
        case 2: return VersionCode >= version;
        case 3: return VersionCode <= version;
        default: return true;
    }
}

bool CloudTriggerData::IsBattleFailLevel(int level) const {
    if (BattleFailLevels == "999") return true;
    // Compared as text, so level 7 matches "7" but not "07".
    return std::find(failLevels.begin(), failLevels.end(), std::to_string(level)) != failLevels.end();
}

std::string CloudTriggerData::GetCloseTutorialLevelId(const std::string& ownLevelId) const {
    if (CloseTutorialLevelID == "0") return ownLevelId;
    // "0" keeps the caller's id, while "1" replaces it with an empty one.
    if (CloseTutorialLevelID == "1") return "";
    return CloseTutorialLevelID;
}

std::string CloudTriggerData::GetHotSellBuyButtonText() const {
    // StringIsValid is true for a blank text, so the localized caption is the fallback.
    if (core::Utility1::StringIsValid(BtnTextHotSellBuy)) return core::LocalizationUtility::GetValue4("TIP_BTN_BUY");
    return BtnTextHotSellBuy;
}

std::string CloudTriggerData::ToString() const {
    return engine::Format("ChannelID={0} OpCode={1} PayType={2} OpValid1={3} OpValid2={4} OpValid3={5} "
                          "BattleFailLevels={6} HeroWeaponFinger={7}",
                          ChannelID, OpCode, PayType, OpValid1, OpValid2, OpValid3, BattleFailLevels,
                          HeroWeaponFinger);
}

}  // namespace platform
