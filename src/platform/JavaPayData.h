#pragma once
// The pay result record the payment path hands around as JSON text.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// One pay result.
class JavaPayData {
public:
    std::string payId;
    /// 0 success, 1 failure, 2 cancelled, 3 carrier payment; anything else is unknown.
    int payResult = 0;
    /// 1 when the item belongs to the external-pay billing table.
    int is3rd = 0;
    std::string orderId;
    std::string iabData;
    std::string iabSignature;
    std::string deviceId;
    std::string idfa;
    std::string ccCode;
    /// In hundredths of the currency unit.
    int price = 0;

    /// A record of all ten fields in order.
    static JavaPayData Create(std::string payId, int payResult, int is3rd, std::string orderId, std::string iabData,
                              std::string iabSignature, std::string deviceId, std::string idfa, std::string ccCode,
                              int price);
    /// Reads an object: plain texts as given, "deviceId", "idfa" and "ccCode" empty when
    /// missing, empty, "null" or "0", the integers 0 when missing or empty.
    void SetData(const nlohmann::json& node);
    /// The ten keys in order, every value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// "payId=.. payResult=.. ... price=..", for logs.
    std::string ToString() const;
};

}  // namespace platform
