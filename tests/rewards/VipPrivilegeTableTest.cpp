// Every privilege kind under the four operations of the VIP rules, and a rank the table lacks.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/VipData.h"
#include "src/rewards/VipBonusUtil.h"
#include "tests/support/GameFixture.h"

namespace {

using rewards::BuyType1003;

// Checks the VIP rules in two ways: one prepared row with a table of expected results for each
// kind, and a rank for which the table has no row. The rules read limits from the row of the
// record's rank and today's use from the record itself, so the rank has to be set before the row
// is fetched. The queries leave the counters alone; AddBuyCount is the call that moves them.
class VipPrivilegeTableTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        MakeGame();
        ASSERT_TRUE(LoadGameData());
    }
    archive::VipDataArchive& Record() { return *Archive().RoleVipData(); }
    const rewards::VipBonusUtil& Vip() { return rewards::VipBonusUtil::Instance(); }
};

TEST_F(VipPrivilegeTableTest, EveryKindUnderEveryOperation) {
    Record().Level = 3;
    // The row is edited in place through a reference, so the utility sees these values as long as
    // the rank stays 3.
    data::VipData& row = *Facade().GetRoleVipData();
    row.DailyBuyEnergy = 5;
    row.DailyRakeCard = 3;
    row.ReviveCount1 = 2;
    row.ReviveCount2 = 1;
    row.RakeOneKey1 = true;
    row.RakeOneKey2 = false;
    row.RakeInstant = true;
    row.ExpPlus1 = 15;
    row.CoinPlus1 = 50;
    row.ExpPlus2 = 100;
    row.UnchartedCount = 2;
    row.UnchartedPlus1 = 10;
    row.UnchartedPlus2 = 200;
    // Flag kinds can be allowed with 0 left, so GetCanBuyCount alone does not tell whether they
    // may be used. Bonuses on 7 keep the whole part: 50 percent is 3.5, giving 10, and 10 percent
    // is 0.7, giving 7.
    struct Case {
        BuyType1003 type;
        int used;        // today's counter before
        bool canAdd;     // CheckCanAddByType
        int left;        // GetCanBuyCount
        int usedAfter;   // the counter after AddBuyCount(type, 2), -1: no counter
        int seven;       // AddCountByBuyType(type, 7)
    };
    const Case cases[] = {
        {BuyType1003::DailyBuyEnergy, 1, true, 4, 3, 7},
        {BuyType1003::DailyRakeCard, 3, false, 0, 5, 7},
        {BuyType1003::RakeOneKey1, 0, true, 0, -1, 7},
        {BuyType1003::RakeOneKey2, 0, false, 0, -1, 7},
        {BuyType1003::RakeInstant, 0, true, 0, -1, 7},
        {BuyType1003::FreeRevive1, 1, true, 1, 3, 7},
        {BuyType1003::FreeRevive2, 2, false, -1, 4, 7},
        {BuyType1003::FreeRevive3, 0, false, 0, -1, 7},
        {BuyType1003::ExpPlus1, 0, false, 0, -1, 8},
        {BuyType1003::CoinPlus1, 0, false, 0, -1, 10},
        {BuyType1003::ExpPlus2, 0, false, 0, -1, 14},
        {BuyType1003::UnchartedCount, 0, false, 0, -1, 9},
        {BuyType1003::UnchartedPlus1, 0, false, 0, -1, 7},
        {BuyType1003::UnchartedPlus2, 0, false, 0, -1, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        archive::VipDataArchive& r = Record();
        // Equal start values make any counter that moves stand out.
        r.TodayBuyEnergy = r.TodayRakeCard = r.TodayRevive1 = r.TodayRevive2 = c.used;
        // Both queries run before AddBuyCount, which changes the counter they depend on.
        EXPECT_EQ(Vip().CheckCanAddByType(c.type), c.canAdd);
        EXPECT_EQ(Vip().GetCanBuyCount(c.type), c.left);
        Vip().AddBuyCount(c.type, 2);
        // Each comparison adds 0 or 1, so the sum is the number of counters that moved.
        const int changed = (r.TodayBuyEnergy != c.used) + (r.TodayRakeCard != c.used) +
                            (r.TodayRevive1 != c.used) + (r.TodayRevive2 != c.used);
        EXPECT_EQ(changed, c.usedAfter < 0 ? 0 : 1);
        if (c.usedAfter >= 0) {
            // Taking away the three untouched counters leaves the one that moved: with 1 used, 3 +
            // 1 + 1 + 1 - 3 = 3.
            EXPECT_EQ(r.TodayBuyEnergy + r.TodayRakeCard + r.TodayRevive1 + r.TodayRevive2 - 3 * c.used, c.usedAfter);
        }
        EXPECT_EQ(Vip().AddCountByBuyType(c.type, 7), c.seven);
    }
}

TEST_F(VipPrivilegeTableTest, ARankWithoutRowHasNoPrivilegeAndWarnsOnce) {
    Record().Level = 77;
    Record().TodayRakeCard = 0;
    // Capturing starts before the first query, since the only warning is expected there.
    engine::LogCapture log;
    // The second round shows that repeated queries do not warn again. The inner loop ends at
    // UnchartedPlus2, so a kind numbered after it would not be covered.
    for (int round = 0; round < 2; ++round)
        for (int t = 0; t <= static_cast<int>(BuyType1003::UnchartedPlus2); ++t) {
            const auto type = static_cast<BuyType1003>(t);
            EXPECT_FALSE(Vip().CheckCanAddByType(type));
            EXPECT_EQ(Vip().GetCanBuyCount(type), 0);
            EXPECT_EQ(Vip().AddCountByBuyType(type, 7), 7);
        }
    Vip().AddBuyCount(BuyType1003::DailyRakeCard, 2);
    EXPECT_EQ(Record().TodayRakeCard, 0);
    // Counted after AddBuyCount as well, so that call must neither count nor add a second warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "VIP rank 77 has no row"));
}

}  // namespace
