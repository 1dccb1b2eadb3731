#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// An install-source count.
class HttpChannelCountData {
public:
    // Values of platform.
    static constexpr int PLATFORM_ID_UNKNOWN = 0;
    static constexpr int PLATFORM_ID_ANDROID = 1;
    static constexpr int PLATFORM_ID_IOS = 2;
    static constexpr int PLATFORM_ID_AMAZON = 3;
    // Values of channelId.
    static constexpr int CHANNEL_ID_UNKNOWN = 0;
    static constexpr int CHANNEL_ID_GP = 1;
    static constexpr int CHANNEL_ID_IOS = 2;
    // Advert platforms.
    static constexpr int AD_PLATFORM_ID_UNKNOWN = 0;
    static constexpr int AD_PLATFORM_ID_ANDROID1 = 1;
    static constexpr int AD_PLATFORM_ID_ANDROID2 = 2;
    static constexpr int AD_PLATFORM_ID_IOS = 3;
    static constexpr int AD_PLATFORM_ID_AMAZON = 4;

    std::string deviceId;
    std::string idfa;
    int platform = 0;
    int channelId = 0;
    int clickPlace = 0;

    /// Reads every key (texts blank as empty, integers missing or empty as 0).
    void LoadData(const nlohmann::json& node);
    /// Every member in declaration order, each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// All five fields as key=value.
    std::string ToString() const;
};

}  // namespace platform
