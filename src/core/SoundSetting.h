#pragma once

namespace core {

/// Where the sound switch is read from.
class SoundSetting {
public:
    /// The role archive's sound switch; on while no archive is loaded.
    static bool IsSoundOn();
};

}  // namespace core
