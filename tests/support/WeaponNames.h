#pragma once
// A weapon's name and level as the cells and dialogs write them, in the screen's language.

#include <string>

#include "engine/Text.h"
#include "src/core/LocalizationUtility.h"

namespace testsupport {

/// "AK47 Assault Rifle  Lv.1" in English, "【…】  Lv.1" in Chinese.
inline std::string NameAndLevel(const std::string& name, int level) {
    return engine::Format(core::LocalizationUtility::GetValue4("TIP_WEAPON_NAME_LEVEL"), name, level);
}

}  // namespace testsupport
