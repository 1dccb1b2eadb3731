#pragma once
// The settings file format: header "GFS", version 0 for the current layout.

#include <array>
#include <cstdint>

#include "src/core/DefaultSetting.h"
#include "src/core/VersionedSerializer.h"

namespace core {

/// Versioned binary form of `DefaultSetting`.
class DefaultSettingSerializer : public VersionedSerializer<DefaultSetting> {
public:
    /// The first three bytes of a settings file.
    static constexpr std::array<std::uint8_t, 3> Header{'G', 'F', 'S'};

    /// Registers the version 0 writer and reader.
    DefaultSettingSerializer();

protected:
    std::array<std::uint8_t, 3> GetHeader() const override { return Header; }
};

}  // namespace core
