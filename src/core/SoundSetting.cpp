/*
 * Asks GameHelper for the role data on each call, so a later change of the switch shows
 * immediately.
 */
#include "src/core/SoundSetting.h"

#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace core {

bool SoundSetting::IsSoundOn() {
    const auto& archive = GameHelper::Instance().PlayerArchive;
    if (archive == nullptr || archive->RoleData() == nullptr) return true;
    return archive->RoleData()->SoundOn;
}

}  // namespace core
