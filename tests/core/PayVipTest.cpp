// Pay items, the grant of a purchase's rewards, recharge with the VIP rank it reaches, store
// currency lookups and the month-card counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/data/TaskData.h"
#include "src/data/VipData.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameHelper;
using core::ObtainMethodType2;
using engine::LogLevel;

// The billing table used when a lookup names no other; error texts join it and the pay id with a
// slash, as in Datas/bin_pays0/2001.
const char* kTable = "Datas/bin_pays0";

// GameHelper is a singleton whose tables, archive and events outlive a test, so the fixture resets
// it before and after and fills in just the rows needed. Tests add pay or VIP rows, call the
// helper, and read the outcome from archive_, which is the very object the helper changes, and
// from events_, which records the events in the order they fire.
class PayVipTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        GameHelper::IsTestMode = false;
        MakeEngine();
        GameHelper& gh = Helper();
        // Property rows for the three ids that the pay items below hand out as rewards.
        for (const char* id : {"61001", "63002", "63003"}) {
            auto prop = std::make_shared<data::PropData>();
            prop->ID = id;
            gh.PropDataDic.Add(id, prop);
        }
        archive_ = std::make_shared<archive::PlayerArchive>();
        archive_->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        archive_->SetRoleVipData(std::make_shared<archive::VipDataArchive>());
        archive_->SetRoleMonthCardData(std::make_shared<archive::MonthCardDataArchive>());
        gh.PlayerArchive = archive_;

        // Task "1004" counts recharged currency units.
        auto task = std::make_shared<data::TaskData>();
        task->ID = "9004";
        task->SubID = "1004";
        task->ExpireDay = 100000;
        task->Ar = 1000000;
        gh.TaskDataDic.Add(task->ID, task);
        auto progress = std::make_shared<archive::TaskDataArchive>();
        // Reads the role data, so that part of the archive must be set before this line.
        progress->SetData(*task, archive_->RoleData()->CachedNetTime);
        archive_->TaskDatas().Set(task->ID, progress);

        // The handlers capture this and are valid only as long as the fixture. One shared list for
        // the three events makes their relative order and number testable.
        gh.OnPlayerMoneyChangedEvent.Add([this] { events_.push_back("Money"); });
        gh.OnVipUpgradeEvent.Add([this] { events_.push_back("VipUpgrade"); });
        gh.OnUpdatePayHistoryEvent.Add([this] { events_.push_back("PayHistory"); });
    }
    void TearDown() override {
        archive_.reset();
        EngineFixture::TearDown();
        // Reset after the engine is down, so that changes made during its shutdown do not reach
        // the next test.
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }
    // Returns the same object that the table holds, so a test can fill in rewards or prices after
    // adding it. All six reward ids start empty and a test sets only the slots it wants.
    static std::shared_ptr<data::PayData> AddPay(const std::string& id, const std::string& table = kTable) {
        auto pay = std::make_shared<data::PayData>();
        pay->ID = id;
        pay->RewardID1 = pay->RewardID2 = pay->RewardID3 = pay->RewardID4 = pay->RewardID5 = pay->RewardID6 = "";
        auto& dic = Helper().BillingDataDic;
        // Created on first use; adding a second item must not replace a table that already has
        // rows.
        if (dic.Find(table) == nullptr) dic.Add(table, core::StrDic<data::PayData>());
        dic.Find(table)->Add(id, pay);
        return pay;
    }
    static void AddVip(int level, int price) {
        auto row = std::make_shared<data::VipData>();
        row->Level = level;
        row->Price = price;
        Helper().VipDataList.push_back(row);
    }
    // A missing or null record counts as 0, so this cannot tell "never granted" from an amount of
    // zero.
    int Stored(const std::string& id) const {
        const auto* record = archive_->PropDatas().Find(id);
        return record != nullptr && *record != nullptr ? (*record)->Amount : 0;
    }
    archive::VipDataArchive& Vip() { return *archive_->RoleVipData(); }
    int TaskProgress() const { return archive_->GetTaskDataArchive("9004")->Amount; }

    std::shared_ptr<archive::PlayerArchive> archive_;
    std::vector<std::string> events_;
};

// ---------------------------------------------------------------- pay items and their rewards

TEST_F(PayVipTest, PayItemLookup) {
    // A missing table is an error in the log, whereas an unknown id in an existing table, further
    // down, gives null without a warning.
    EXPECT_EQ(Helper().GetPayData("2001"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "获取付费配置错误！未找到配置文件：Datas/bin_pays0/2001")) << log_.Dump();

    const auto pay = AddPay("2001");
    log_.Clear();
    EXPECT_EQ(Helper().GetPayData("2001"), pay);
    EXPECT_EQ(Helper().GetPayData("2001", true), pay);  // both SDK ids are "0" in this build
    EXPECT_EQ(Helper().GetPayData("2999"), nullptr);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(PayVipTest, GrantPayRewardsGrantsEverySlotInOrder) {
    const auto pay = AddPay("2011");
    pay->RewardID1 = "63003";
    pay->Amount1 = 500;
    // Slots 2, 4 and 5 stay empty: a gap must be passed over and not end the grant, or 61001 and
    // 63002 would be lost.
    pay->RewardID3 = "61001";
    pay->Amount3 = 2;
    pay->RewardID6 = "63002";
    pay->Amount6 = 1000;

    EXPECT_TRUE(Helper().GrantPayRewards("2011", ObtainMethodType2::CostCashBuyPack));
    EXPECT_EQ(Stored("63003"), 500);
    EXPECT_EQ(Stored("61001"), 2);
    EXPECT_EQ(Stored("63002"), 1000);
    // Bought with money: not free income.
    EXPECT_EQ(archive_->RoleData()->FreeDiamond, 0);
    EXPECT_EQ(archive_->RoleData()->FreeCoin, 0);
    // One money event per currency slot, then one for the whole purchase.
    EXPECT_EQ(events_, (std::vector<std::string>{"Money", "Money", "Money"}));
}

TEST_F(PayVipTest, GrantPayRewardsReportsAnUnknownPayId) {
    // No billing table at all, then a table without the item.
    EXPECT_FALSE(Helper().GrantPayRewards("2011", ObtainMethodType2::CostCashBuyPack));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "GrantPayRewards: no pay item 2011")) << log_.Dump();
    AddPay("2001");
    log_.Clear();
    EXPECT_FALSE(Helper().GrantPayRewards("2011", ObtainMethodType2::CostCashBuyPack));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "GrantPayRewards: no pay item 2011")) << log_.Dump();
    // The unknown id is noticed before anything is granted, so there is neither an event nor a
    // property record.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(archive_->PropDatas().Count(), 0u);
}

TEST_F(PayVipTest, NegativeSlotOfAPayItemGrantsNothing) {
    const auto pay = AddPay("2012");
    pay->RewardID1 = "63003";
    pay->Amount1 = -500;
    pay->RewardID2 = "63002";
    pay->Amount2 = 10;
    // A refused slot does not stop the others: slot 2 is still granted and the purchase as a whole
    // reports success.
    EXPECT_TRUE(Helper().GrantPayRewards("2012", ObtainMethodType2::CostCashBuyPack));
    EXPECT_EQ(Stored("63003"), 0);
    EXPECT_EQ(Stored("63002"), 10);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "negative amount refused")) << log_.Dump();
}

// ---------------------------------------------------------------- store currency

TEST_F(PayVipTest, StoreCurrencyOfTheReferenceItem) {
    // With no pay items at all the lookups fall back to empty texts and a ratio of 1.
    EXPECT_EQ(Helper().CurrencyCodeByI18n(), "");
    EXPECT_EQ(Helper().PricePrefixByI18n(), "");
    EXPECT_FLOAT_EQ(Helper().GetPriceRatio(), 1.0f);

    // Item 2017 is the one the currency calls use when no id is passed; 2001 gets another currency
    // to show that an id overrides it.
    const auto deluxe = AddPay("2017");
    deluxe->I18nPriceCurrencyCode = "JPY";
    deluxe->I18nPricePrefix = "¥";
    const auto other = AddPay("2001");
    other->I18nPriceCurrencyCode = "EUR";
    EXPECT_EQ(Helper().CurrencyCodeByI18n(), "JPY");
    EXPECT_EQ(Helper().CurrencyCodeByI18n("2001"), "EUR");
    EXPECT_EQ(Helper().CurrencyCodeByI18n("2999"), "");
    EXPECT_EQ(Helper().PricePrefixByI18n(), "¥");

    EXPECT_FLOAT_EQ(Helper().GetPriceRatio(), 100000.0f);  // no store price yet
    // Set on the shared object, so the helper sees the price without a reload. The ratio thus has
    // three cases: 1 without the item, 100000 without an amount, and 2 for an amount of 6598.
    deluxe->I18nPriceAmountMicros = 6598;
    EXPECT_FLOAT_EQ(Helper().GetPriceRatio(), 2.0f);
}

// ---------------------------------------------------------------- recharge and VIP

TEST_F(PayVipTest, RechargeAddsToTotalAndTask) {
    // The total takes the raw count, while task and message use whole hundreds: 12800 / 100 = 128.
    Helper().OnRechargeSuccess(12800);
    EXPECT_EQ(Vip().Recharge, 12800);
    EXPECT_EQ(TaskProgress(), 128);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "充值成功，个数：128"));

    // Less than one hundred: the total still grows to 12899, but 99 / 100 is 0 in whole numbers
    // and the task stays at 128.
    Helper().OnRechargeSuccess(99);
    EXPECT_EQ(Vip().Recharge, 12899);
    EXPECT_EQ(TaskProgress(), 128);

    // Zero and negative counts change neither total nor task, yet the message is still logged,
    // with 0 and -5. The log is cleared each time so that an earlier line cannot satisfy the
    // check.
    for (int count : {0, -500}) {
        log_.Clear();
        Helper().OnRechargeSuccess(count);
        EXPECT_EQ(Vip().Recharge, 12899);
        EXPECT_EQ(TaskProgress(), 128);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "充值成功，个数：" + std::to_string(count / 100)));
    }
    EXPECT_TRUE(events_.empty());  // no VIP table: no rank to reach
}

TEST_F(PayVipTest, RechargeRaisesSeveralRanksWithOneEvent) {
    // Rows out of level order: the lookups go by Level, not position.
    AddVip(2, 3000);
    AddVip(0, 0);
    AddVip(3, 10000);
    AddVip(1, 1000);

    // 3500 covers the prices of ranks 1 and 2 but not the 10000 of rank 3, so the rank jumps from
    // 0 to 2 with a single event.
    Helper().OnRechargeSuccess(3500);
    EXPECT_EQ(Vip().Level, 2);
    EXPECT_EQ(events_, (std::vector<std::string>{"VipUpgrade"}));
    // The row at position 2 is the one for level 3, so a lookup by position would return 3 here.
    EXPECT_EQ(Helper().GetRoleVipData()->Level, 2);

    events_.clear();
    Helper().OnRechargeSuccess(6000);  // 9500 does not reach rank 3
    EXPECT_EQ(Vip().Level, 2);
    EXPECT_TRUE(events_.empty());

    // The total is now exactly 10000: reaching the price is enough, it need not be exceeded.
    Helper().OnRechargeSuccess(500);
    EXPECT_EQ(Vip().Level, 3);
    EXPECT_EQ(events_, (std::vector<std::string>{"VipUpgrade"}));
}

TEST_F(PayVipTest, VipRowLookupByLevel) {
    AddVip(1, 1000);
    AddVip(0, 0);
    AddVip(2, 3000);
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        const auto row = Helper().GetVipData(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Level, level);
    }
    EXPECT_EQ(Helper().GetVipData(3), nullptr);
    EXPECT_EQ(Helper().GetVipData(-1), nullptr);
    // A rank without a row gives null, not the nearest row, so callers have to check the result.
    Vip().Level = 7;
    EXPECT_EQ(Helper().GetRoleVipData(), nullptr);
}

// ---------------------------------------------------------------- month card

TEST_F(PayVipTest, MonthCardCounters) {
    archive::MonthCardDataArchive& card = *archive_->RoleMonthCardData();
    // Two purchases and one draw: the draw raises both the overall and today's counter, and each
    // of the three calls fires one pay history event.
    Helper().AddMonthCardPurchase();
    Helper().AddMonthCardPurchase();
    Helper().AddMonthCardDraw();
    EXPECT_EQ(card.RechargeCount, 2);
    EXPECT_EQ(card.DrawCount, 1);
    EXPECT_EQ(card.TodayDrawCount, 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"PayHistory", "PayHistory", "PayHistory"}));
}

}  // namespace
