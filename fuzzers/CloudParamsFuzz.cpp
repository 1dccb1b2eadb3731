// The cloud parameters as a source would fill them: a gift-code record and a switch record read
// from the input, then CloudParamUtil::RedeemGift (its version and account checks, its date
// reader, the grant or the command) and the poster data of GlobalPosterUtils (the order texts of
// every trigger point) with the trigger gates that read the record in force; on a new player.
//
// Input: a JSON object {"code": ..., "account": ..., "redeem": {...}, "trigger": {...}} whose
// records name the members of CloudRedeemData and CloudTriggerData ("Item1Amount",
// "S3_Shop_Enter_Order", ...); members left out keep their defaults, values of another type are
// skipped.
//
// Traps: a balance ends negative or below its start; a code redeemed once is redeemed again; a
// poster group holds an offer its order text does not name, or chooses one it does not hold.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzzers/FuzzSupport.h"
#include "src/data/RedeemData.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudRedeemData.h"
#include "src/platform/CloudTriggerData.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterGate.h"
#include "src/rewards/SmartPosterSetData.h"
#include "src/rewards/SmartPosterType.h"

namespace {

using platform::CloudRedeemData;
using platform::CloudTriggerData;

// Maps JSON keys to pointers to members of R, so one Fill serves both record types. A key that is
// in neither map is ignored.
template <class R>
struct Fields {
    std::map<std::string, int R::*> ints;
    std::map<std::string, std::string R::*> texts;

    void Fill(R& record, const nlohmann::json& node) const {
        // A section missing from the input arrives as null and leaves the record at its defaults.
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            if (const auto i = ints.find(key); i != ints.end() && value.is_number_integer()) {
                const long long v = value.get<long long>();
                // Read wide and checked before narrowing: 3000000000 is a JSON integer but exceeds
                // INT32_MAX, so the member keeps its default.
                if (v >= INT32_MIN && v <= INT32_MAX) record.*(i->second) = static_cast<int>(v);
            } else if (const auto t = texts.find(key); t != texts.end() && value.is_string()) {
                record.*(t->second) = value.get<std::string>();
            }
        }
    }
};

// The key is the member's own name turned into text, so the two cannot drift apart, and a renamed
// member stops the build here. Each macro expands to one braced map entry.
#define FIELD_INT(R, name) {#name, &R::name}
#define FIELD_TEXT(R, name) {#name, &R::name}

const Fields<CloudRedeemData>& RedeemFields() {
    using R = CloudRedeemData;
    // Built once, at the first input, and shared by the later ones. The first braced group fills
    // ints and the second texts, in the order Fields declares them.
    static const Fields<R> fields{
        {FIELD_INT(R, LaunchType), FIELD_INT(R, VersionType), FIELD_INT(R, VersionCode), FIELD_INT(R, StartType),
         FIELD_INT(R, EndType), FIELD_INT(R, RewardType), FIELD_INT(R, Item1Amount), FIELD_INT(R, Item2Amount),
         FIELD_INT(R, Item3Amount), FIELD_INT(R, Item4Amount), FIELD_INT(R, Item5Amount), FIELD_INT(R, Item6Amount)},
        {FIELD_TEXT(R, ID), FIELD_TEXT(R, LaunchAccount), FIELD_TEXT(R, StartDate), FIELD_TEXT(R, EndDate), FIELD_TEXT(R, Command),
         FIELD_TEXT(R, Item1), FIELD_TEXT(R, Item2), FIELD_TEXT(R, Item3), FIELD_TEXT(R, Item4), FIELD_TEXT(R, Item5),
         FIELD_TEXT(R, Item6)}};
    return fields;
}

const Fields<CloudTriggerData>& TriggerFields() {
    using R = CloudTriggerData;
    // A member not listed here cannot be set by an input. Keys follow the members' spelling
    // exactly, so an input has to write "PayID3_Diamod2580_Skin" as it stands.
    static const Fields<R> fields{
        {FIELD_INT(R, VersionType), FIELD_INT(R, VersionCode), FIELD_INT(R, OpCode), FIELD_INT(R, PayType), FIELD_INT(R, OpValid1),
         FIELD_INT(R, OpValid2), FIELD_INT(R, OpValid3), FIELD_INT(R, LevelSelectMystical), FIELD_INT(R, HeroWeaponFinger),
         FIELD_INT(R, PayID3_Diamod2580_Skin), FIELD_INT(R, PayID4_Diamod4350_Skin), FIELD_INT(R, PayID6_Coin288888_Skin),
         FIELD_INT(R, PayID7_MonthCard_Skin), FIELD_INT(R, PayID10_Newbie_Skin), FIELD_INT(R, PayID11_Super_Skin),
         FIELD_INT(R, PayID12_Supply_Skin), FIELD_INT(R, PayID13_SWeapon_Skin), FIELD_INT(R, PayID14_SMerc_Skin),
         FIELD_INT(R, PayID8_OneKeyReward_Skin), FIELD_INT(R, PTEnable), FIELD_INT(R, DeluxeEnable), FIELD_INT(R, SeniorEnable),
         FIELD_INT(R, ChooseCardEnable), FIELD_INT(R, QQunEnable), FIELD_INT(R, LatestVersionCode)},
        {FIELD_TEXT(R, ChannelID), FIELD_TEXT(R, BattleFailLevels), FIELD_TEXT(R, BtnTextNormal),
         FIELD_TEXT(R, BtnTextCommercial), FIELD_TEXT(R, BtnTextMislead), FIELD_TEXT(R, BtnTextHotSellBuy),
         FIELD_TEXT(R, S1_Main_GameStart_Order), FIELD_TEXT(R, S2_Main_BattleBack_Order), FIELD_TEXT(R, S3_Shop_Enter_Order),
         FIELD_TEXT(R, S4_Warehouse_Enter_Order), FIELD_TEXT(R, S5_Team_Enter_Order),
         FIELD_TEXT(R, S6_BuyDiamond_Enter_Coin_Order), FIELD_TEXT(R, S6_BuyDiamond_Enter_Diamond_Order),
         FIELD_TEXT(R, S7_FlipCard_Enter_Order), FIELD_TEXT(R, S8_LevelSelect_Enter_Order),
         FIELD_TEXT(R, S10_Battle_NoProp_Order), FIELD_TEXT(R, S11_Uncharted_Enter_Order),
         FIELD_TEXT(R, S12_Dungeon_Enter_Order), FIELD_TEXT(R, S13_GameOver_Lose_Order),
         FIELD_TEXT(R, S14_GameReady_PowerLack_Order), FIELD_TEXT(R, S20_LevelSelect_Mystical_Order),
         FIELD_TEXT(R, S21_No_Coin_Order), FIELD_TEXT(R, S22_No_Diamond_Order), FIELD_TEXT(R, S50_PayID3_Diamod2580_Order),
         FIELD_TEXT(R, S51_PayID4_Diamod4350_Order), FIELD_TEXT(R, S52_PayID6_Coin288888_Order),
         FIELD_TEXT(R, S53_PayID7_MonthCard_Order), FIELD_TEXT(R, S54_PayID10_Newbie_Order),
         FIELD_TEXT(R, S55_PayID11_Super_Order), FIELD_TEXT(R, S56_PayID12_Supply_Order),
         FIELD_TEXT(R, S57_PayID13_SWeapon_Order), FIELD_TEXT(R, S58_PayID14_SMerc_Order),
         FIELD_TEXT(R, S59_PayID16_PT_Order), FIELD_TEXT(R, S60_PayID17_Deluxe_Order),
         FIELD_TEXT(R, S61_PayID18_Senior_Order), FIELD_TEXT(R, CloseTutorialLevelID)}};
    return fields;
}

#undef FIELD_INT
#undef FIELD_TEXT

std::string Text(const nlohmann::json& node, const char* key, const std::string& fallback) {
    const auto it = node.find(key);
    // A value of another type gives the fallback too, where a plain get would throw and end the
    // run on a harmless input.
    return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Checks the groups against the trigger record applied last, so the caller must apply it first. It
// walks the enum by number from the first trigger point to the last, and a number without a group
// is skipped.
void CheckPosterGroups(rewards::GlobalPosterUtils& posters) {
    using rewards::SmartPosterType;
    for (int value = static_cast<int>(SmartPosterType::S1_Main_GameStart);
         value <= static_cast<int>(SmartPosterType::S61_PayID18_Senior); ++value) {
        const auto type = static_cast<SmartPosterType>(value);
        (void)rewards::SmartPosterGate::CanShow(type);
        const std::shared_ptr<rewards::SmartPosterSetData> group = posters.QueryPosterSetDataByID(type);
        if (group == nullptr) continue;
        // The invalid offer must not get into a group, whatever the order text of the record says.
        for (const rewards::PayId4Poster offer : group->AllPosterItems)
            if (offer == rewards::PayId4Poster::PayIDNone_Invalid) __builtin_trap();
        // The choice is made both ways, and after each one every chosen offer must be among the
        // group's own. An empty choice passes.
        for (const bool isNotShown : {false, true}) {
            group->CheckValidPosterItem(isNotShown);
            for (const rewards::PayId4Poster chosen : group->ValidPosterItems)
                if (std::find(group->AllPosterItems.begin(), group->AllPosterItems.end(), chosen) ==
                    group->AllPosterItems.end())
                    __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Game();
    // Checked once here because each input dereferences the instance without a test.
    if (rewards::GlobalPosterUtils::Instance() == nullptr) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, and the input ends on the next line.
    const nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!input.is_object()) return 0;
    auto redeem = std::make_shared<CloudRedeemData>();
    RedeemFields().Fill(*redeem, input.value("redeem", nlohmann::json()));
    auto trigger = std::make_shared<CloudTriggerData>();
    TriggerFields().Fill(*trigger, input.value("trigger", nlohmann::json()));
    // Without a "code" the record's own ID is used, so an input need not spell the same text twice
    // to reach its record.
    const std::string code = Text(input, "code", redeem->ID);
    const std::string account = Text(input, "account", "0");

    // Comes before the balances are read, so that they are the new player's and not those left by
    // the previous input.
    fuzz::NewPlayer();
    platform::CloudParamUtil& cloud = platform::CloudParamUtil::GetInstance();
    // The cloud data lives in one shared instance. Records left from an earlier input would change
    // this run, and a crash could not be repeated from its input alone.
    cloud.CloudTriggerDataList().clear();
    cloud.CloudTriggerDataList2().clear();
    cloud.CloudRedeemDataDic().Clear();
    cloud.CloudTriggerDataList().push_back(trigger);
    // Filed under the record's ID, not under "code": with ID "A" and code "B" the redeeming asks
    // for a code that has no record here.
    cloud.CloudRedeemDataDic().Set(redeem->ID, redeem);

    // Taken just before redeeming, as the start values that CheckBalances compares the later ones
    // with.
    const std::map<std::string, long long> balances = fuzz::Balances();
    std::shared_ptr<CloudRedeemData> record;
    std::vector<data::RedeemData> items;
    std::string result;
    const bool redeemed = cloud.RedeemGift(account, code, record, items, result);
    fuzz::CheckBalances(balances, fuzz::Balances());
    // Tried again only after a success, with the same account and code: the second try has to be
    // refused. A refused first try says nothing about repeats and is passed over.
    if (redeemed && cloud.RedeemGift(account, code, record, items, result)) __builtin_trap();

    rewards::GlobalPosterUtils& posters = *rewards::GlobalPosterUtils::Instance();
    // The groups are checked after this step, so that they reflect the order texts of this input.
    posters.ApplyCloudTriggerData(cloud.GetCurTriggerData());
    CheckPosterGroups(posters);
    const platform::CloudTriggerData& inForce = cloud.GetCurTriggerData();
    // The answers are dropped; these calls are here to run the readers of the record's texts, with
    // zero and a negative level among the ordinary ones.
    for (const int level : {0, 1, 999, 10001, -1}) (void)inForce.IsBattleFailLevel(level);
    (void)inForce.GetCloseTutorialLevelId("10001");
    (void)inForce.GetHotSellBuyButtonText();

    // The next input starts from the built-in record again.
    cloud.CloudTriggerDataList().clear();
    cloud.CloudRedeemDataDic().Clear();
    // The posters are a shared instance too, so clearing the lists is not enough: the record now
    // in force has to be applied to them again.
    posters.ApplyCloudTriggerData(cloud.GetCurTriggerData());
    return 0;
}
