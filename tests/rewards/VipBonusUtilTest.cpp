// The VIP bonuses: percentage and plain bonuses, the daily allowances and the sweep flags, all
// read from the row of the player's current rank.

#include <gtest/gtest.h>

#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/VipData.h"
#include "src/rewards/VipBonusUtil.h"
#include "tests/support/GameFixture.h"

namespace {

using rewards::BuyType1003;

// Puts values into the VIP row of the player's current rank and into the archive record, then
// checks what VipBonusUtil makes of the two. The row holds limits, percentages and flags; the
// record holds what was used today. SetUp has to load the game data first, and it ends the test if
// there is no row, because the helpers dereference what they fetch. The utility is a shared
// instance, so the tests steer it through the row and the record alone.
class VipBonusUtilTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        MakeGame();
        ASSERT_TRUE(LoadGameData());
        ASSERT_NE(Row(), nullptr);
    }
    data::VipData* Row() { return Facade().GetRoleVipData().get(); }
    archive::VipDataArchive& Record() { return *Archive().RoleVipData(); }
    const rewards::VipBonusUtil& Vip() { return rewards::VipBonusUtil::Instance(); }
};

// A percentage bonus is the count plus the whole part of count * percent / 100: 15 percent of 7 is
// 1.05, so 7 becomes 8, and 150 percent of 3 is 4.5, so 3 becomes 7. UnchartedCount is added as it
// stands: 3 + 2 = 5.
TEST_F(VipBonusUtilTest, Bonuses) {
    struct Case {
        const char* name;
        BuyType1003 type;
        int percent;
        int count;
        int expected;
    };
    const Case cases[] = {
        {"15 percent of 7 floored", BuyType1003::ExpPlus1, 15, 7, 8},
        {"no bonus", BuyType1003::CoinPlus1, 0, 7, 7},
        {"count 0", BuyType1003::ExpPlus2, 50, 0, 0},
        {"uncharted coins", BuyType1003::UnchartedPlus1, 20, 10, 12},
        {"uncharted diamonds", BuyType1003::UnchartedPlus2, 150, 3, 7},
        {"extra runs are a count", BuyType1003::UnchartedCount, 2, 3, 5},
        {"a flag adds nothing", BuyType1003::RakeInstant, 0, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::VipData& row = *Row();
        // The cases share one row, so its bonuses are zeroed first; a value left by an earlier
        // case could hide that the wrong column is read.
        row.ExpPlus1 = row.CoinPlus1 = row.ExpPlus2 = row.UnchartedPlus1 = row.UnchartedPlus2 = row.UnchartedCount = 0;
        switch (c.type) {
            case BuyType1003::ExpPlus1: row.ExpPlus1 = c.percent; break;
            case BuyType1003::CoinPlus1: row.CoinPlus1 = c.percent; break;
            case BuyType1003::ExpPlus2: row.ExpPlus2 = c.percent; break;
            case BuyType1003::UnchartedPlus1: row.UnchartedPlus1 = c.percent; break;
            case BuyType1003::UnchartedPlus2: row.UnchartedPlus2 = c.percent; break;
            case BuyType1003::UnchartedCount: row.UnchartedCount = c.percent; break;
            default: break;
        }
        EXPECT_EQ(Vip().AddCountByBuyType(c.type, c.count), c.expected);
    }
    // The loop's last pass left both columns at 0, so they are set again for the methods bound to
    // a single kind.
    Row()->ExpPlus1 = 15;
    EXPECT_EQ(Vip().AddCountExpPlus1(7), 8);
    Row()->UnchartedCount = 2;
    EXPECT_EQ(Vip().AddCountUnchartedCount(3), 5);
}

TEST_F(VipBonusUtilTest, DailyAllowancesAndFlags) {
    // What is left is the limit minus today's use: 3 - 2 = 1, then 3 - 3 = 0, and after two more 3
    // - 5 = -2. Counting does not stop at the limit.
    Row()->DailyRakeCard = 3;
    Record().TodayRakeCard = 2;
    EXPECT_TRUE(Vip().CheckCanAddByType(BuyType1003::DailyRakeCard));
    EXPECT_EQ(Vip().GetCanBuyCount(BuyType1003::DailyRakeCard), 1);
    Vip().AddBuyCount(BuyType1003::DailyRakeCard, 1);
    EXPECT_FALSE(Vip().CheckCanAddByType(BuyType1003::DailyRakeCard));
    EXPECT_EQ(Vip().GetCanBuyCount(BuyType1003::DailyRakeCard), 0);
    Vip().AddBuyCount(BuyType1003::DailyRakeCard, 2);
    EXPECT_EQ(Vip().GetCanBuyCount(BuyType1003::DailyRakeCard), -2);  // not clamped

    Row()->ReviveCount1 = 1;
    Record().TodayRevive1 = 0;
    Vip().AddBuyCountOnce(BuyType1003::FreeRevive1);
    EXPECT_EQ(Record().TodayRevive1, 1);
    EXPECT_FALSE(Vip().CheckCanAddByType(BuyType1003::FreeRevive1));

    // Kinds without a day counter ignore counting; the endless mode has no free revive.
    Vip().AddBuyCount(BuyType1003::ExpPlus1, 5);
    EXPECT_EQ(Vip().GetCanBuyCount(BuyType1003::ExpPlus1), 0);
    EXPECT_FALSE(Vip().CheckCanAddByType(BuyType1003::FreeRevive3));
    // Flag kinds answer straight from the row, with no day counter involved.
    Row()->RakeOneKey2 = true;
    Row()->RakeInstant = false;
    EXPECT_TRUE(Vip().CheckCanAddByType(BuyType1003::RakeOneKey2));
    EXPECT_FALSE(Vip().CheckCanAddByType(BuyType1003::RakeInstant));

    // After the day reset every allowance is usable again up to the row's number.
    Record().TodayRakeCard = Record().TodayRevive1 = 0;
    EXPECT_EQ(Vip().GetCanBuyCount(BuyType1003::DailyRakeCard), 3);
    EXPECT_TRUE(Vip().CheckCanAddByType(BuyType1003::FreeRevive1));
}

}  // namespace
