#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// One server advert (reply 7001).
class HttpServerADData {
public:
    int platform = 0;
    int verCode = 0;
    std::string country;
    std::string lang;
    /// The screen position the advert is for.
    int place = 0;
    int open = 0;
    /// The image's file name and identity.
    std::string imgId;
    /// Where the animated image is downloaded from.
    std::string imgURL;
    /// What a click opens.
    std::string downloadURL;

    /// Reads every key (texts blank as empty, integers missing or empty as 0).
    void ParseServerAd(const nlohmann::json& node);
    /// Every member in declaration order, each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    bool IsAdOpen() const { return open == 1; }
    /// "platform=.. imgId=..".
    std::string ToString() const;
};

}  // namespace platform
