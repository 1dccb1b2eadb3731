// How the records look in a saved file: every record writes its keys in its documented order
// (so a saved file reads like the record's form), reading does not care about the order, and
// seconds counts keep their 64 bits. A fielded mercenary's skin record shows its archive entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/archive/AnalyseDataArchive.h"
#include "src/archive/DailogueDataArchive.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/DungeonRewardDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/TutorialDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/data/MercSkinData.h"

namespace {

using Keys = std::vector<std::string>;

// Writes a newly constructed record, so the key list does not depend on any stored value. The
// result type matters: ordered_json keeps keys in the order they were inserted, while plain json
// sorts them by name and would hide the order under test.
template <class R>
nlohmann::ordered_json Written() {
    return R().ToJson();
}

Keys KeysOf(const nlohmann::ordered_json& object) {
    Keys keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// The record types are unrelated, so each case holds a callable that hides its type; an instance
// of Written fits directly.
struct OrderCase {
    const char* record;
    std::function<nlohmann::ordered_json()> written;
    Keys keys;
};

TEST(RecordKeyOrder, EveryRecordWritesItsKeysInItsOrder) {
    // Each list is the complete set of keys a record writes. A field added to a record's ToJson
    // has to be added here at the same position. The strings are the stored names, odd spellings
    // included, so they must match the record letter by letter.
    const std::vector<OrderCase> cases = {
        {"prop", Written<archive::PropDataArchive>, {"ID", "Amount", "ShowInWarehouse"}},
        {"level", Written<archive::LevelDataArchive>, {"ID", "Pass", "UnLock", "MaxStar", "RakeCount", "RakeTime"}},
        {"skin", Written<archive::PlayerSkinDataArchive>, {"ID", "Equip", "Amount"}},
        {"lottery", Written<archive::LotteryDataArchive>, {"SingleCount", "SingleCountPotS", "SingleTime", "AdvCount", "AdvCountPotS"}},
        {"month card", Written<archive::MonthCardDataArchive>, {"RechargeCount", "DrawCount", "TodayDrawCount"}},
        {"redeem", Written<archive::RedeemDataArchive>, {"Code", "IsDrawDone", "DrawTime"}},
        {"dialogue", Written<archive::DailogueDataArchive>, {"ID", "IsDone"}},
        {"daily", Written<archive::DailyDataArchive>, {"Week", "Day", "IsDrawDone", "DrawTime"}},
        {"dungeon", Written<archive::DungeonDataArchive>,
         {"ID", "UnLock", "FreeCount", "BestRound", "LastRound", "DrawMaxRound", "PassedTimes"}},
        {"dungeon reward", Written<archive::DungeonRewardDataArchive>, {"ID", "Round", "UnLock"}},
        {"task", Written<archive::TaskDataArchive>, {"ID", "SubID", "Amount", "IsDraw", "IsCompeleted", "Time"}},
        {"tutorial", Written<archive::TutorialDataArchive>, {"ID", "IsCompleted"}},
        {"analytics", Written<archive::AnalyseDataArchive>, {"ID", "Count"}},
        {"vip", Written<archive::VipDataArchive>,
         {"Level", "Recharge", "DrawLevel", "TodayBuyEnergy", "TodayRakeCard", "TodayRevive1", "TodayRevive2"}},
        {"weapon", Written<archive::WeaponDataArchive>, {"SeqID", "WeaponID", "Equip", "EquipNo", "Amount", "Level", "IsHdieWeapon"}},
        {"mercenary", Written<archive::MercDataArchive>,
         {"SeqID", "MercID", "Equip", "EquipNo", "Amount", "Level", "Exp", "Star", "WeaponEquip", "WeaponSeqID",
          "EquipLevel1", "EquipLevel2", "EquipLevel3", "EquipLevel4", "EquipLevel5"}},
        {"role", Written<archive::RoleDataArchive>,
         {"NickName", "RegionCode", "Kill", "HeadShot", "KillZombie", "RoleLevel", "EquipLevel1", "EquipLevel2",
          "EquipLevel3", "EquipLevel4", "EquipLevel5", "SelectLevelID1", "SelectLevelID2", "SelectLevelID3",
          "LevelHardNormal", "DungeonID", "DungeonRound", "LevelIDUncharted", "LevelHardUncharted", "UnchartedTimes",
          "UnchartedDate", "SoundOn", "OpSensitive", "GraphQuality", "EnableBC", "ShowWeapon", "ShowOpenStory",
          "EnergyIntervalTime", "EnergyLastTime", "PosterLastTime", "LoginDays", "CachedNetTime", "DBSeqID",
          "FreeDiamond", "FreeCoin", "OpCode", "IsHeroWeaponBuy1", "IsHeroWeaponBuy2", "IsHeroWeaponDraw",
          "HotSellCount", "HotSellReadyTime", "HardUnlockTip1", "HardUnlockTip2", "HardUnlockTip3", "IsRebate1",
          "RebateAmount1", "RebateReadyTime", "RateTimes", "PayID1_Diamod500_HasBuy", "PayID2_Diamod1200_HasBuy",
          "PayID3_Diamod2580_HasBuy", "PayID4_Diamod4350_HasBuy", "PayID5_Coin68888_HasBuy",
          "PayID6_Coin288888_HasBuy", "PayID7_MonthCard_HasBuy", "PayID8_OneKeyReward_HasBuy", "PayID9_Revive_HasBuy",
          "PayID10_Newbie_HasBuy", "PayID11_Super_HasBuy", "PayID12_Supply_HasBuy", "PayID13_SWeapon_HasBuy",
          "PayID14_SMerc_HasBuy", "PayID15_OneKeyMaxLevel_HasBuy", "PayID16_PT_HasBuy", "PayID17_Deluxe_HasBuy",
          "PayID18_Senior_HasBuy", "FreeHotDiamond"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.record);
        const nlohmann::ordered_json written = c.written();
        // Vector equality covers length and position, so a missing, extra or swapped key fails the
        // case named by the trace.
        EXPECT_EQ(KeysOf(written), c.keys);
        // The text of a saved file lists the keys the same way.
        EXPECT_EQ(KeysOf(nlohmann::ordered_json::parse(written.dump())), c.keys);
    }
}

TEST(RecordKeyOrder, ReadingDoesNotDependOnTheOrder) {
    // The fields set here cover a text, a key pair, a float, a flag and a count, so a value lost
    // in reading shows up against the defaults of a new record. 0.25 has an exact binary form, so
    // no rounding can disturb the comparison.
    archive::RoleDataArchive written;
    written.NickName = "Kestrel";
    written.dungeonKey = {"89101", 3};
    written.OpSensitive = 0.25f;
    written.PayID16_PT_HasBuy = true;
    written.FreeHotDiamond = 7;
    const nlohmann::ordered_json inOrder = written.ToJson();

    nlohmann::ordered_json reversed = nlohmann::ordered_json::object();
    const auto items = inOrder.items();
    // The pairs are copied into a vector because it can be walked backwards, which the item view
    // of the JSON object does not offer.
    std::vector<std::pair<std::string, nlohmann::ordered_json>> pairs;
    for (const auto& item : items) pairs.emplace_back(item.key(), item.value());
    // Assigning to a key that ordered_json does not hold yet appends it at the end, so inserting
    // from last to first gives the reversed object.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) reversed[it->first] = it->second;
    // Confirms that the reversal took place: the last key of the role record now comes first. It
    // stops the test on failure because the comparison below would prove nothing without it.
    ASSERT_EQ(KeysOf(reversed).front(), "FreeHotDiamond");

    archive::RoleDataArchive read;
    read.LoadData(nlohmann::json(reversed));
    // Comparing the two written forms covers each field the role record writes, also those left at
    // their defaults, without listing them here.
    EXPECT_EQ(read.ToJson(), inOrder);
}

TEST(RecordKeyOrder, SecondsCountsKeepSixtyFourBits) {
    // 2100-01-01 and a count far past it: neither fits 32 bits.
    const long long y2100 = 4102444800LL;
    const long long far = 9000000000000LL;
    archive::RoleDataArchive role;
    role.EnergyLastTime = y2100;
    role.PosterLastTime = far;
    // Each of the four fields gets a different value, so two fields mixed up in writing or reading
    // would be noticed. The negative count checks that the sign survives as well.
    role.HotSellReadyTime = y2100 + 1;
    role.RebateReadyTime = -far;
    archive::RoleDataArchive roleBack;
    roleBack.LoadData(nlohmann::json(role.ToJson()));
    EXPECT_EQ(roleBack.EnergyLastTime, y2100);
    EXPECT_EQ(roleBack.PosterLastTime, far);
    EXPECT_EQ(roleBack.HotSellReadyTime, y2100 + 1);
    EXPECT_EQ(roleBack.RebateReadyTime, -far);
    // Counts are stored as decimal text and not as JSON numbers, so the comparison is with a
    // string.
    EXPECT_EQ(role.ToJson()["EnergyLastTime"], "4102444800");

    archive::LotteryDataArchive lottery;
    lottery.SingleTime = y2100;
    archive::LotteryDataArchive lotteryBack;
    lotteryBack.LoadData(nlohmann::json(lottery.ToJson()));
    EXPECT_EQ(lotteryBack.SingleTime, y2100);
}

// The skin's ID ends in 1 and the mercenary's MercID in 2, so the text shows which of the two
// objects each number came from. The mercenary is declared first and therefore outlives the skin
// that was given its address.
TEST(RecordKeyOrder, AMercenarySkinShowsItsArchiveEntry) {
    archive::MercDataArchive merc;
    merc.InitData("10007", "100102", 1, 4, true);
    data::MercSkinData skin;
    skin.ID = "100101";
    skin.SetMercArchive(&merc);
    EXPECT_EQ(skin.ToString(), "ID=100101 RoleType=Merc " + merc.ToString());
    // The check above builds its expected text from merc.ToString() and would follow a change in
    // it; this one pins the actual start of the entry.
    EXPECT_NE(skin.ToString().find("SeqID=10007 MercID=100102"), std::string::npos) << skin.ToString();
}

}  // namespace
