#include "src/core/SoundSetting.h"

namespace core {

// The role archive's SoundOn takes over once the archive records exist.
bool SoundSetting::IsSoundOn() { return true; }

}  // namespace core
