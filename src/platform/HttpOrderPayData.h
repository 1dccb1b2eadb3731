#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// An order report.
class HttpOrderPayData {
public:
    std::string orderId;
    std::string deviceId;
    std::string idfa;
    std::string payId;
    std::string ccCode;
    int price = 0;
    std::string iabData;
    std::string iabSignature;
    int isValid = 0;
    int version = 0;

    /// Reads every key (texts blank as empty, integers missing or empty as 0).
    void LoadData(const nlohmann::json& node);
    /// Every member in declaration order, each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// All ten fields as key=value.
    std::string ToString() const;
};

}  // namespace platform
