// Cloud parameters: the version filter, the record in force with its fallback, the queries of
// a record, and the redemption of cloud gift codes step by step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PropData.h"
#include "src/data/RedeemData.h"
#include "src/platform/CloudParamUtil.h"
#include "tests/support/GameFixture.h"

namespace {

using core::GameHelper;
using engine::LogLevel;
using platform::CloudParamUtil;
using platform::CloudRedeemData;
using platform::CloudTriggerData;

// Only the three fields set here differ from a new record. The op code serves as a label, so a
// test can tell which record a lookup picked.
std::shared_ptr<CloudTriggerData> Trigger(int versionType, int versionCode, int opCode) {
    auto t = std::make_shared<CloudTriggerData>();
    t->VersionType = versionType;
    t->VersionCode = versionCode;
    t->OpCode = opCode;
    return t;
}

// Fixture for the record tests and, through CloudRedeemTest, for the gift code tests. It fixes the
// game version at 180, which the expected outcomes of both groups are worked out against.
class CloudParamTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameHelper::VersionCode = 180;  // as the host bridge sets it at start-up
        MakeEngine();
    }
    void TearDown() override {
        // Lets go of the player archive before the base fixture takes the rest down.
        archive_.reset();
        // The table lookup is set through a static call and would outlive the test that installed
        // it, so it is taken out after each test.
        core::LocalizationUtility::SetTableLookup(nullptr);
        GameFixture::TearDown();
    }

    // Gives the one shared instance. Lists, codes and the IsChannelData flag set through it are
    // seen by each later call in the same test.
    static CloudParamUtil& Util() { return CloudParamUtil::GetInstance(); }

    // Stays null in the record tests; CloudRedeemTest::SetUp fills it.
    std::shared_ptr<archive::PlayerArchive> archive_;
};

// ---------------------------------------------------------------- the record in force

TEST_F(CloudParamTest, VersionFilterOfTriggerRecords) {
    struct Case {
        int type;
        int code;
        int version;
        bool passes;
    };
    // Types 0 and 7 pass whatever the code is. Type 1 wants the exact version, type 2 accepts
    // versions up to and including the code, and type 3 accepts the code and above. So code 100
    // with version 99 passes as type 2 and fails as type 3.
    const std::vector<Case> cases = {
        {0, 100, 5, true},     {7, 100, 5, true},     {1, 100, 100, true},   {1, 100, 101, false},
        {2, 100, 100, true},   {2, 100, 101, false},  {2, 100, 99, true},    {3, 100, 99, false},
        {3, 100, 100, true},   {3, 100, 101, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " code " + std::to_string(c.code) + " version " +
                     std::to_string(c.version));
        EXPECT_EQ(Trigger(c.type, c.code, 0)->IsVersionValid(c.version), c.passes);
    }
}

// Within a list the last record that passes the filter wins. The second list counts only when
// nothing in the first passes, and the built-in record only when both fail.
TEST_F(CloudParamTest, LastMatchWinsAndTheChannelListComesFirst) {
    struct Case {
        const char* name;
        CloudParamUtil::TriggerList channel;
        CloudParamUtil::TriggerList fallback;
        int opCode;  // of the record found; -1: the built-in record
        const char* line;
    };
    // Traced with version 180: in the first case op code 1 passes, 2 passes because 180 >= 100,
    // and 3 fails because 180 is not 999, so 2 wins and 9 is not reached. In the second case the
    // channel record fails, 7 passes because 180 <= 200, and 8 fails because 180 > 100.
    const std::vector<Case> cases = {
        {"the later of two channel records",
         {Trigger(0, 0, 1), Trigger(3, 100, 2), Trigger(1, 999, 3)}, {Trigger(0, 0, 9)}, 2, "使用指定渠道云参数列表"},
        {"the default list when no channel record passes", {Trigger(1, 999, 1)}, {Trigger(2, 200, 7), Trigger(2, 100, 8)},
         7, "使用默认渠道云参数列表"},
        {"nothing passes", {Trigger(1, 999, 1)}, {Trigger(2, 100, 8)}, -1, "未匹配到任何云参数列表"},
        {"empty lists", {}, {}, -1, "未匹配到任何云参数列表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are replaced whole, so no record of the previous case takes part in this one.
        Util().CloudTriggerDataList() = c.channel;
        Util().CloudTriggerDataList2() = c.fallback;
        // Without this, a line logged by an earlier case could satisfy the log check below.
        log_.Clear();
        const CloudTriggerData& found = Util().GetCurTriggerData();
        // The flag is true for a record from either list, the default one included, and false only
        // for the built-in record. It has to be read before the second lookup, which resets it.
        EXPECT_EQ(Util().IsChannelData(), c.opCode >= 0);
        // The built-in record carries op code 0, so the marker -1 is turned into 0 for the
        // comparison.
        EXPECT_EQ(found.OpCode, c.opCode >= 0 ? c.opCode : 0);
        EXPECT_TRUE(log_.Contains(LogLevel::Info, c.line)) << log_.Dump();
        // The second lookup finds the same record and never reports it as from a list.
        EXPECT_EQ(&Util().GetCloudTriggerDataS2(), &found);
        EXPECT_FALSE(Util().IsChannelData());
    }
}

// Neither list is filled here, so the lookup falls through to the built-in record and its default
// values can be checked one by one.
TEST_F(CloudParamTest, TheBuiltInRecordIsANewRecord) {
    const CloudTriggerData& record = Util().GetCurTriggerData();
    EXPECT_FALSE(Util().IsChannelData());
    EXPECT_EQ(record.PayType, 1);
    EXPECT_EQ(record.S1_Main_GameStart_Order, "4-11-12");
    EXPECT_EQ(record.S10_Battle_NoProp_Order, "7");
    EXPECT_EQ(record.S61_PayID18_Senior_Order, "12");
    EXPECT_TRUE(record.PTEnableIs1() && record.DeluxeEnableIs1() && record.SeniorEnableIs1());
    EXPECT_TRUE(record.ChooseCardDisabled());
    EXPECT_FALSE(record.LevelSelectMysticalEnabled());
    EXPECT_FALSE(record.HasNewerVersion(180));
    // Compares the whole text, so a changed default, field order or separator shows up here.
    EXPECT_EQ(record.ToString(),
              "ChannelID=ALL OpCode=0 PayType=1 OpValid1=0 OpValid2=0 OpValid3=0 BattleFailLevels=0 HeroWeaponFinger=0");
}

// One record is changed step by step, and each block first sets the field that its query reads.
TEST_F(CloudParamTest, RecordQueries) {
    CloudTriggerData r;
    EXPECT_FALSE(r.IsBattleFailLevel(12));
    // Level numbers are matched against text entries: 12 is found as "12", while 13 has no entry.
    r.failLevels = {"10105", "12"};
    EXPECT_TRUE(r.IsBattleFailLevel(12));
    EXPECT_FALSE(r.IsBattleFailLevel(13));
    // The list still holds "12" and would give the same answer by itself. Emptying it leaves
    // BattleFailLevels as the only reason for the result.
    r.failLevels.clear();
    r.BattleFailLevels = "999";
    EXPECT_TRUE(r.IsBattleFailLevel(12));

    // Setting "0" hands back the id passed in, "1" gives an empty id, and another value such as
    // "20101" is returned as it stands, whatever id was passed in.
    const std::vector<std::pair<std::string, std::string>> tutorial = {{"0", "10105"}, {"1", ""}, {"20101", "20101"}};
    for (const auto& [setting, expected] : tutorial) {
        SCOPED_TRACE(setting);
        r.CloseTutorialLevelID = setting;
        EXPECT_EQ(r.GetCloseTutorialLevelId("10105"), expected);
    }

    // Wraps the key in brackets, so the expected text proves which key was asked for without
    // loading a real text table.
    core::LocalizationUtility::SetTableLookup([](const std::string& key, bool) { return "<" + key + ">"; });
    // Each of these spellings counts as not set and leads to the table text; other text, as below,
    // is shown unchanged.
    for (const char* blank : {"0", "", "null"}) {
        SCOPED_TRACE(blank);
        r.BtnTextHotSellBuy = blank;
        EXPECT_EQ(r.GetHotSellBuyButtonText(), "<TIP_BTN_BUY>");
    }
    r.BtnTextHotSellBuy = "Grab it";
    EXPECT_EQ(r.GetHotSellBuyButtonText(), "Grab it");

    // Only a strictly higher number counts as newer: 181 is newer than 180 but not than 181.
    r.LatestVersionCode = 181;
    EXPECT_TRUE(r.HasNewerVersion(180));
    EXPECT_FALSE(r.HasNewerVersion(181));
}

// ---------------------------------------------------------------- cloud gift codes

class CloudRedeemTest : public CloudParamTest {
protected:
    // Builds a player whose daily, level, task and role records all carry the date 2026-03-10. The
    // ResetTime test can then see each of the four move back by a day, and the date cases take
    // that day as today.
    void SetUp() override {
        CloudParamTest::SetUp();
        GameHelper& gh = GameHelper::Instance();
        // Defines the props the gift codes refer to; the same three ids get a stored record below.
        for (const char* id : {"61001", "63002", "63003"}) {
            auto prop = std::make_shared<data::PropData>();
            prop->ID = id;
            gh.PropDataDic.Add(id, prop);
        }
        archive_ = std::make_shared<archive::PlayerArchive>();
        auto role = std::make_shared<archive::RoleDataArchive>();
        role->CachedNetTime = "2026-03-10";
        archive_->SetRoleData(role);
        auto daily = std::make_shared<archive::DailyDataArchive>();
        daily->dataKey = {1, 1};
        daily->DrawTime = "2026-03-10";
        archive_->DailyDatas().Add(daily->dataKey, daily);
        auto level = std::make_shared<archive::LevelDataArchive>();
        level->ID = "10101";
        level->RakeTime = "2026-03-10";
        archive_->LevelDatas().Add(level->ID, level);
        auto task = std::make_shared<archive::TaskDataArchive>();
        task->ID = "9001";
        task->Time = "2026-03-10";
        archive_->TaskDatas().Add(task->ID, task);
        // Stored records start at amount 0, so tests on a new player can compare totals directly.
        for (const char* id : {"61001", "63002", "63003"}) archive_->Add2SavePropData(id);
        // RedeemGift is not passed an archive. It works on the player set here, and the fixture
        // keeps its own pointer to inspect the outcome.
        gh.PlayerArchive = archive_;
    }

    // A code that grants 100 coins.
    std::shared_ptr<CloudRedeemData> AddCode(const std::string& id) {
        auto code = std::make_shared<CloudRedeemData>();
        code->ID = id;
        code->Item1 = "63002";
        code->Item1Amount = 100;
        // The dictionary and the caller share one object, so a test can go on editing the code
        // after it has been added.
        Util().CloudRedeemDataDic().Set(id, code);
        return code;
    }
    // A missing record, a null one and an amount of 0 all read as 0.
    int Stored(const std::string& id) const {
        const auto* record = archive_->PropDatas().Find(id);
        return record != nullptr && *record != nullptr ? (*record)->Amount : 0;
    }
    // Both output members are written anew by each call, so check them before redeeming again. The
    // record output is dropped because the tests look the saved record up in the archive.
    bool Redeem(const std::string& account, const std::string& code) {
        std::shared_ptr<CloudRedeemData> record;
        return Util().RedeemGift(account, code, record, items_, result_);
    }

    std::vector<data::RedeemData> items_;
    std::string result_;
};

// Runs each case on a code that would otherwise grant 100 coins, so the case's edit alone decides
// the outcome.
TEST_F(CloudRedeemTest, EachStepRefusesOrAccepts) {
    struct Case {
        const char* name;
        std::function<void(CloudRedeemData&)> edit;
        std::string account;
        const char* result;
        bool recordKept;  // the player's redeem record exists afterwards
        bool warns;
    };
    // Type 2 sets a minimum version here, unlike in the trigger records, where it sets a maximum:
    // with version 180, code 181 is refused while 180 and 100 pass. Start and end dates both
    // include the day itself. An unknown command fails late, so the player's record already exists
    // but is not marked as used.
    const std::vector<Case> cases = {
        {"plain code", [](CloudRedeemData&) {}, "acc-1", "兑换成功！", true, false},
        {"another account", [](CloudRedeemData& c) { c.LaunchType = 1; c.LaunchAccount = "acc-1"; }, "acc-2",
         "兑换码无效！", false, false},
        {"its account", [](CloudRedeemData& c) { c.LaunchType = 1; c.LaunchAccount = "acc-1"; }, "acc-1",
         "兑换成功！", true, false},
        {"version too low", [](CloudRedeemData& c) { c.VersionType = 2; c.VersionCode = 181; }, "a",
         "游戏版本太低，兑换码无效！", false, false},
        {"from this version on", [](CloudRedeemData& c) { c.VersionType = 2; c.VersionCode = 180; }, "a", "兑换成功！",
         true, false},
        {"from an older version on", [](CloudRedeemData& c) { c.VersionType = 2; c.VersionCode = 100; }, "a",
         "兑换成功！", true, false},
        {"another exact version", [](CloudRedeemData& c) { c.VersionType = 1; c.VersionCode = 179; }, "a",
         "游戏版本不匹配，兑换码无效！", false, false},
        {"starts today", [](CloudRedeemData& c) { c.StartType = 1; c.StartDate = "2026-03-10"; }, "a", "兑换成功！",
         true, false},
        {"starts tomorrow", [](CloudRedeemData& c) { c.StartType = 1; c.StartDate = "2026-03-11"; }, "a",
         "兑换尚未开始！", false, false},
        {"ends today", [](CloudRedeemData& c) { c.EndType = 1; c.EndDate = "2026-03-10"; }, "a", "兑换成功！", true,
         false},
        {"ended yesterday", [](CloudRedeemData& c) { c.EndType = 1; c.EndDate = "2026-03-09"; }, "a", "兑换码已过期！",
         false, false},
        {"start date no date", [](CloudRedeemData& c) { c.StartType = 1; c.StartDate = "2026-02-30"; }, "a",
         "兑换码无效！", false, true},
        {"end date no date", [](CloudRedeemData& c) { c.EndType = 1; c.EndDate = "soon"; }, "a", "兑换码无效！",
         false, true},
        {"a date not asked for is not read", [](CloudRedeemData& c) { c.StartDate = "0"; c.EndDate = "junk"; }, "a",
         "兑换成功！", true, false},
        {"unknown command", [](CloudRedeemData& c) { c.RewardType = 1; c.Command = "Nuke"; }, "a", "解析命令失败！",
         true, false},
        {"unknown reward type grants nothing", [](CloudRedeemData& c) { c.RewardType = 5; }, "a", "兑换成功！", true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record left from a successful case would make the next one end as already used.
        archive_->RedeemDatas().Clear();
        Util().CloudRedeemDataDic().Clear();
        // Coins add up over the cases, so the check below compares the difference and not the
        // total.
        const int coins = Stored("63002");
        c.edit(*AddCode("GIFT"));
        log_.Clear();
        const bool success = std::string(c.result) == "兑换成功！";
        EXPECT_EQ(Redeem(c.account, "GIFT"), success);
        EXPECT_EQ(result_, c.result);
        const auto saved = archive_->FindRedeemDataArchive("GIFT");
        EXPECT_EQ(saved != nullptr, c.recordKept);
        if (saved) {
            EXPECT_EQ(saved->IsDrawDone, success);
            EXPECT_EQ(saved->DrawTime, success ? "2026-03-10" : "");
        }
        // Only reward type 0 hands out items. Type 5 reports success yet leaves both the coins and
        // the item list untouched.
        const bool grants = success && Util().CloudRedeemDataDic().Find("GIFT")->get()->RewardType == 0;
        EXPECT_EQ(Stored("63002") - coins, grants ? 100 : 0);
        EXPECT_EQ(items_.size(), grants ? 1u : 0u);
        // Only a date that is asked for and cannot be read logs a warning, exactly one. Ordinary
        // refusals log none.
        EXPECT_EQ(log_.Count(LogLevel::Warning), c.warns ? 1 : 0) << log_.Dump();
    }
}

// An unknown code leaves no record with the player. A used one is refused the second time, with an
// empty item list and the coins still at 100.
TEST_F(CloudRedeemTest, UnknownCodeAndCodeAlreadyUsed) {
    EXPECT_FALSE(Redeem("a", "NOPE"));
    EXPECT_EQ(result_, "兑换码无效！");
    EXPECT_EQ(archive_->FindRedeemDataArchive("NOPE"), nullptr);

    AddCode("GIFT");
    ASSERT_TRUE(Redeem("a", "GIFT"));
    EXPECT_EQ(Stored("63002"), 100);
    EXPECT_FALSE(Redeem("a", "GIFT"));
    EXPECT_EQ(result_, "兑换码已被使用！");
    EXPECT_TRUE(items_.empty());
    EXPECT_EQ(Stored("63002"), 100);
}

// A slot counts only with a real prop id and an amount other than zero. Slots 2, 4 and 5 fail on
// the id despite their amounts, slot 3 on its amount of 0, which leaves slots 1 and 6 in that
// order.
TEST_F(CloudRedeemTest, BlankItemsAndZeroAmountsAreLeftOut) {
    auto code = AddCode("GIFT");
    code->Item2 = "0";
    code->Item2Amount = 50;
    code->Item3 = "63003";
    code->Item3Amount = 0;
    code->Item4 = "null";
    code->Item4Amount = 5;
    code->Item5 = "";
    code->Item5Amount = 7;
    code->Item6 = "61001";
    code->Item6Amount = 2;
    ASSERT_TRUE(Redeem("a", "GIFT"));
    ASSERT_EQ(items_.size(), 2u);
    EXPECT_EQ(items_[0].ToString(), "Code= RewardType=63002 Amount=100");
    EXPECT_EQ(items_[1].ToString(), "Code= RewardType=61001 Amount=2");
    EXPECT_EQ(Stored("63002"), 100);
    EXPECT_EQ(Stored("61001"), 2);
    EXPECT_EQ(Stored("63003"), 0);

    // Nothing left: still a success, with an empty list.
    auto empty = AddCode("EMPTY");
    // AddCode fills slot 1 only, so zeroing its amount leaves the code with nothing to grant.
    empty->Item1Amount = 0;
    EXPECT_TRUE(Redeem("a", "EMPTY"));
    EXPECT_TRUE(items_.empty());
}

TEST_F(CloudRedeemTest, ResetTimeSetsYesterdayEverywhereAndRaisesTheDayChange) {
    // Noon keeps the date at 10 March for any zone less than twelve hours from UTC, so yesterday
    // is the 9th.
    Clock().SetUtcNow(engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    auto code = AddCode("RESET");
    // Reward type 1 runs the command in place of granting items, which is why the item list ends
    // up empty although slot 1 is filled.
    code->RewardType = 1;
    code->Command = "ResetTime";
    int dayChanges = 0;
    // Counts how often the event is raised: once for the whole command, not once per record moved.
    GameHelper::Instance().OnDateChanged.Add([&] { ++dayChanges; });

    ASSERT_TRUE(Redeem("a", "RESET"));
    EXPECT_EQ(result_, "兑换成功！");
    EXPECT_EQ(archive_->DailyDatas().Find({1, 1})->get()->DrawTime, "2026-03-09");
    EXPECT_EQ(archive_->LevelDatas().Find("10101")->get()->RakeTime, "2026-03-09");
    EXPECT_EQ(archive_->TaskDatas().Find("9001")->get()->Time, "2026-03-09");
    EXPECT_EQ(archive_->RoleData()->CachedNetTime, "2026-03-09");
    EXPECT_EQ(dayChanges, 1);
    // Marked used on the date the redemption began with.
    EXPECT_EQ(archive_->FindRedeemDataArchive("RESET")->DrawTime, "2026-03-10");
    EXPECT_TRUE(items_.empty());
}

}  // namespace
