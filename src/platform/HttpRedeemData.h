#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

/// The most units of one pay item a reply entry may grant.
inline constexpr int kMaxPayItemUnits = 100;
/// The most of any other item, or of recharge credit, a reply entry may grant.
inline constexpr int kMaxReplyAmount = 1000000;

/// The bound of a reply amount of `itemId`: kMaxPayItemUnits for a pay item, else kMaxReplyAmount.
int ReplyAmountBound(std::string_view itemId);
/// Why `amount` of `itemId` from outside cannot be granted (it is above its bound); empty when
/// it can. An amount of 0 or below is an empty slot and passes.
std::string ReplyAmountRefusal(std::string_view itemId, long long amount);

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

    /// Reads the service's keys: texts as they are, integers parsed (0 when not a number). An
    /// amount of an item is read as written: 0 or below (or none) is an empty slot, stored as 0.
    /// False, with one warning naming the field, when an amount of an item is above its bound, a
    /// fraction, a text that is no whole number, a boolean or no number at all: such a record
    /// must not be granted.
    bool LoadData(const nlohmann::json& node);
    /// "code", "userVersion", "userId" and "skipCheckPub", each value a JSON string.
    nlohmann::ordered_json ToJson() const;
    /// "code=.. userVersion=.. userId=.. redeemType=.. redeemStatus=.. propId1=.. propNum1=.. skipCheckPub=..".
    std::string ToString() const;
};

}  // namespace platform
