#pragma once
// The switch records and gift codes of the cloud parameters. Nothing fills the two lists or
// the code table in this game, so every lookup gives the built-in default record and every
// cloud gift code is refused; the lookup and the redemption work all the same for a source
// that fills them (it then raises OnCloudPayTypeChanged).

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "src/core/Dic.h"
#include "src/platform/CloudRedeemData.h"
#include "src/platform/CloudTriggerData.h"

namespace data {
class RedeemData;
}

namespace platform {

/// The cloud parameters: the record in force and the cloud gift codes.
class CloudParamUtil {
public:
    using VoidParam0Delegate = engine::Event<>;
    using TriggerList = std::vector<std::shared_ptr<CloudTriggerData>>;
    using RedeemDic = core::Dic<std::string, std::shared_ptr<CloudRedeemData>>;

    /// Raised when a source has changed the records (nothing does in this game).
    VoidParam0Delegate OnCloudPayTypeChanged;

    /// The one instance, made on first use.
    static CloudParamUtil& GetInstance();
    /// Drops the instance so the next use makes a fresh one (tests only).
    static void ResetForTests();

    /// The record in force for the game's version, never null; sets IsChannelData.
    const CloudTriggerData& GetCurTriggerData();
    /// The same lookup, leaving IsChannelData false.
    const CloudTriggerData& GetCloudTriggerDataS2();
    /// Whether the last GetCurTriggerData found its record in one of the two lists.
    bool IsChannelData() const { return isChannelData_; }

    /// The last match of the channel list, else of the default list, else null (each logged).
    static std::shared_ptr<CloudTriggerData> GetCloudTriggerData(const TriggerList& channelList,
                                                                 const TriggerList& defaultList, int versionCode);
    /// The last record of `list` that passes the version filter, or null.
    static std::shared_ptr<CloudTriggerData> GetCloudTriggerData(const TriggerList& list, int versionCode);

    /// The channel list.
    TriggerList& CloudTriggerDataList() { return m_CloudTriggerDataList; }
    /// The default list.
    TriggerList& CloudTriggerDataList2() { return m_CloudTriggerDataList2; }
    TriggerList& GetCloudTriggerDataList2() { return m_CloudTriggerDataList2; }
    /// The gift codes by ID.
    RedeemDic& CloudRedeemDataDic() { return m_CloudRedeemDataDic; }

    /// Redeems `code` for `accountId`: `record` gets the code's record (or null), `items` what it
    /// granted, `result` the message for the player. True when it was redeemed.
    bool RedeemGift(const std::string& accountId, const std::string& code, std::shared_ptr<CloudRedeemData>& record,
                    std::vector<data::RedeemData>& items, std::string& result);
    /// The code's record, or null.
    std::shared_ptr<CloudRedeemData> GetCloudRedeemDataById(const std::string& code) const;
    /// Grants the record's items (blank ids and amounts of 0 left out) into a new `items`;
    /// false when the code table is empty.
    bool GrantRedeemItems(const CloudRedeemData& record, std::vector<data::RedeemData>& items);
    /// Runs the record's command; false for any command but "ResetTime".
    bool RunRedeemCommand(const CloudRedeemData& record);
    /// Appends the item when its amount is above 0 and its id is not blank.
    static void AddRewardToRedeemDatas(std::vector<data::RedeemData>& items, const std::string& itemId, int amount);

private:
    CloudParamUtil();

    TriggerList m_CloudTriggerDataList;
    TriggerList m_CloudTriggerDataList2;
    CloudTriggerData m_CloudTriggerData;
    RedeemDic m_CloudRedeemDataDic;
    bool isChannelData_ = false;
};

}  // namespace platform
