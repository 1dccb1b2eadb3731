/*
 * Picks the trigger record in force for the game's version and redeems cloud gift codes. A trigger
 * lookup tries the channel list, then the default list, then the built-in record. A redemption
 * looks the code up, checks account, version and dates, then runs a command or grants items, and
 * marks the code as used last. The single instance holds the lists and the code table, while the
 * used mark goes into the player archive reached through GameHelper, so an archive must be loaded
 * before a code can succeed.
 */
#include "src/platform/CloudParamUtil.h"

#include <iterator>
#include <optional>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility1.h"
#include "src/data/RedeemData.h"
#include "src/platform/HttpRedeemData.h"

namespace platform {

namespace {

// Holds a pointer rather than the object itself, so ResetForTests can empty it and the next
// GetInstance builds a new one.
std::unique_ptr<CloudParamUtil>& Slot() {
    static std::unique_ptr<CloudParamUtil> instance;
    return instance;
}

// Whether a date that the code's type asks for reads as a calendar date; warns when not.
bool DateReadable(const CloudRedeemData& record, int type, const std::string& text, const char* field,
                  std::optional<engine::DateTime>& date) {
    // Any other type returns true with `date` left empty, and RedeemGift then skips that bound:
    // StartType 0 with StartDate "0" is never parsed.
    if (type != 1) return true;
    date = engine::DateTime::ParseDate(text);
    if (date) return true;
    engine::Log::Warning("Cloud gift code " + record.ID + ": " + field + " \"" + text +
                         "\" is not a yyyy-MM-dd date; the code is refused.");
    return false;
}

}  // namespace

CloudParamUtil& CloudParamUtil::GetInstance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it; `new` can, inside a
    // member.
    if (!slot) slot.reset(new CloudParamUtil());
    return *slot;
}

// A reference kept from GetInstance dangles after this, and the lists, codes and event go with the
// instance.
void CloudParamUtil::ResetForTests() { Slot().reset(); }

CloudParamUtil::CloudParamUtil() = default;

const CloudTriggerData& CloudParamUtil::GetCurTriggerData() {
    // The reference returned below points to a record that its list keeps alive, so the lists must
    // not drop it while a caller still holds the reference.
    const auto found =
        GetCloudTriggerData(m_CloudTriggerDataList, m_CloudTriggerDataList2, core::GameHelper::VersionCode);
    isChannelData_ = found != nullptr;
    return found ? *found : m_CloudTriggerData;
}

const CloudTriggerData& CloudParamUtil::GetCloudTriggerDataS2() {
    const auto found =
        GetCloudTriggerData(m_CloudTriggerDataList, m_CloudTriggerDataList2, core::GameHelper::VersionCode);
    // Overwrites the flag set by an earlier GetCurTriggerData, so IsChannelData has to be read
    // before this call.
    isChannelData_ = false;
    return found ? *found : m_CloudTriggerData;
}

std::shared_ptr<CloudTriggerData> CloudParamUtil::GetCloudTriggerData(const TriggerList& channelList,
                                                                      const TriggerList& defaultList,
                                                                      int versionCode) {
    // One match here is enough to leave the default list unread, however many records would match
    // there.
    if (auto found = GetCloudTriggerData(channelList, versionCode)) {
        engine::Log::Info("使用指定渠道云参数列表");
        return found;
    }
    if (auto found = GetCloudTriggerData(defaultList, versionCode)) {
        engine::Log::Info("使用默认渠道云参数列表");
        return found;
    }
    engine::Log::Info("未匹配到任何云参数列表");
    return nullptr;
}

std::shared_ptr<CloudTriggerData> CloudParamUtil::GetCloudTriggerData(const TriggerList& list, int versionCode) {
    // Later records override earlier ones: the walk does not stop at the first match.
    std::shared_ptr<CloudTriggerData> last;
    // Null entries are skipped. A record of VersionType 0 fits every version, so placed last it
    // hides those before it: for version 180, a list of type 1 with code 180, then type 0, gives
    // the second.
    for (const auto& record : list)
        if (record && record->IsVersionValid(versionCode)) last = record;
    return last;
}

std::shared_ptr<CloudRedeemData> CloudParamUtil::GetCloudRedeemDataById(const std::string& code) const {
    const auto* found = m_CloudRedeemDataDic.Find(code);
    return found ? *found : nullptr;
}

bool CloudParamUtil::RedeemGift(const std::string& accountId, const std::string& code,
                                std::shared_ptr<CloudRedeemData>& record, std::vector<data::RedeemData>& items,
                                std::string& result) {
    items.clear();
    record = GetCloudRedeemDataById(code);
    const auto refuse = [&result](const char* text) {
        result = text;
        return false;
    };
    if (!record) return refuse("兑换码无效！");
    if (record->LaunchType == 1 && accountId != record->LaunchAccount) return refuse("兑换码无效！");
    const int version = core::GameHelper::VersionCode;
    // With VersionCode 180, type 2 refuses version 175 and accepts 180 and 190, while type 1
    // accepts 180 alone.
    if (record->VersionType == 2 && version < record->VersionCode) return refuse("游戏版本太低，兑换码无效！");
    if (record->VersionType == 1 && version != record->VersionCode) return refuse("游戏版本不匹配，兑换码无效！");

    core::GameHelper& helper = core::GameHelper::Instance();
    const engine::DateTime today = helper.RoleCachedNetTime().Date();
    // Taken before any command runs: ResetTime moves the cached time back a day, and DrawTime
    // below must still hold the day of redemption.
    const std::string todayText = today.ToDateText();

    std::optional<engine::DateTime> start;
    std::optional<engine::DateTime> end;
    if (!DateReadable(*record, record->StartType, record->StartDate, "StartDate", start) ||
        !DateReadable(*record, record->EndType, record->EndDate, "EndDate", end))
        return refuse("兑换码无效！");
    // Both bounds are inclusive: a code whose StartDate and EndDate are both today passes.
    if (start && today < *start) return refuse("兑换尚未开始！");
    if (end && today > *end) return refuse("兑换码已过期！");

    archive::PlayerArchive* player = helper.PlayerArchive.get();
    if (player == nullptr) {
        engine::Log::Warning("Cloud gift code " + code + " not redeemed: no player archive is loaded.");
        return refuse("兑换礼包失败！");
    }
    std::shared_ptr<archive::RedeemDataArchive> saved = player->FindRedeemDataArchive(code);
    if (!saved) {
        saved = std::make_shared<archive::RedeemDataArchive>();
        saved->SetData(code);
        // Stored before the reward is given, so a failed command or grant leaves an entry that is
        // not marked as used, and the code can be tried again.
        player->RedeemDatas().Set(code, saved);
    }
    if (saved->IsDrawDone) return refuse("兑换码已被使用！");

    if (record->RewardType == 1) {
        if (!RunRedeemCommand(*record)) return refuse("解析命令失败！");
    } else if (record->RewardType == 0) {
        if (!GrantRedeemItems(*record, items)) return refuse("兑换礼包失败！");
    }
    // Any other reward type grants nothing and still counts as redeemed.
    result = "兑换成功！";
    // Set only after the reward went through; set earlier, a refused reward would use up the code.
    saved->IsDrawDone = true;
    saved->DrawTime = todayText;
    return true;
}

bool CloudParamUtil::GrantRedeemItems(const CloudRedeemData& record, std::vector<data::RedeemData>& items) {
    items.clear();
    // Amounts from outside are checked before anything is granted: one out of bounds refuses the code.
    const std::pair<const std::string*, int> slots[] = {
        {&record.Item1, record.Item1Amount}, {&record.Item2, record.Item2Amount}, {&record.Item3, record.Item3Amount},
        {&record.Item4, record.Item4Amount}, {&record.Item5, record.Item5Amount}, {&record.Item6, record.Item6Amount},
    };
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        // StringIsValid is true for a blank id, despite its name, so an unused slot is passed over
        // whatever its amount.
        if (core::Utility1::StringIsValid(*slots[i].first)) continue;
        const std::string why = ReplyAmountRefusal(*slots[i].first, slots[i].second);
        if (why.empty()) continue;
        engine::Log::Warning("Cloud gift code " + record.ID + " refused: Item" + std::to_string(i + 1) + "Amount " +
                             std::to_string(slots[i].second) + " of item " + *slots[i].first + " " + why +
                             "; nothing is granted.");
        return false;
    }
    // Equal ids are not merged: Item1 and Item2 both "A" with amounts 5 and 3 give two entries,
    // granted one after the other.
    AddRewardToRedeemDatas(items, record.Item1, record.Item1Amount);
    AddRewardToRedeemDatas(items, record.Item2, record.Item2Amount);
    AddRewardToRedeemDatas(items, record.Item3, record.Item3Amount);
    AddRewardToRedeemDatas(items, record.Item4, record.Item4Amount);
    AddRewardToRedeemDatas(items, record.Item5, record.Item5Amount);
    AddRewardToRedeemDatas(items, record.Item6, record.Item6Amount);
    core::GameHelper& helper = core::GameHelper::Instance();
    for (const data::RedeemData& item : items)
        helper.AddPropAmount(item.RewardType, item.Amount, core::ObtainMethodType2::RedeemReward);
    return !m_CloudRedeemDataDic.Empty();
}

bool CloudParamUtil::RunRedeemCommand(const CloudRedeemData& record) {
    if (record.Command != "ResetTime") return false;
    core::GameHelper& helper = core::GameHelper::Instance();
    archive::PlayerArchive* player = helper.PlayerArchive.get();
    if (player == nullptr) {
        engine::Log::Warning("Command " + record.Command + " not run: no player archive is loaded.");
        return false;
    }
    // Daily gifts, sweeps and tasks then count as last done yesterday.
    const engine::DateTime yesterday = core::GameHelper::GetDateTime().AddDays(-1);
    const std::string y = yesterday.ToDateText();
    // These loops dereference every entry, so the three tables must not hold null pointers.
    for (auto& [key, daily] : player->DailyDatas()) daily->DrawTime = y;
    for (auto& [id, level] : player->LevelDatas()) level->RakeTime = y;
    for (auto& [id, task] : player->TaskDatas()) task->Time = y;
    helper.SetRoleCachedNetTime(yesterday);
    return true;
}

void CloudParamUtil::AddRewardToRedeemDatas(std::vector<data::RedeemData>& items, const std::string& itemId,
                                            int amount) {
    // An amount of 0 or less is dropped here without refusing the code, so "A" with amount 0 adds
    // no entry.
    if (amount <= 0 || core::Utility1::StringIsValid(itemId)) return;
    data::RedeemData item;
    item.Init(itemId, amount);
    items.push_back(std::move(item));
}

}  // namespace platform
