#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// A redeem-code record of the game service (rows of reply 5001). The service's keys differ
/// from the field names ("type", "status", "pId1", "pNum1", ...), and the request carries only
/// the code, the version, the user and skipCheckPub.
class HttpRedeemData {
public:
    std::string code;
    int userVersion = 0;
    std::string userId;
    int redeemType = 0;
    int redeemStatus = 0;
    std::string propId1;
    std::string propId2;
    std::string propId3;
    std::string propId4;
    std::string propId5;
    std::string propId6;
    int propNum1 = 0;
    int propNum2 = 0;
    int propNum3 = 0;
    int propNum4 = 0;
    int propNum5 = 0;
    int propNum6 = 0;
    int skipCheckPub = 0;

    /// Reads the service's keys: texts as they are, integers parsed (0 when not a number).
    void LoadData(const nlohmann::json& node);
    /// "code", "userVersion", "userId" and "skipCheckPub", each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// "code=.. userVersion=.. userId=.. redeemType=.. redeemStatus=.. propId1=.. propNum1=.. skipCheckPub=..".
    std::string ToString() const;
};

}  // namespace platform
