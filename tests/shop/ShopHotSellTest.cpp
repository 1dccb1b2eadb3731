// The shop's hot sale: the offered row and its countdown by start time, count and clock, the
// discounted charge, the buy text, a tick while the shop is hidden and a table without offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Text.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"
#include "src/data/HotSellData.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/shop/PanelShop.h"
#include "src/shop/WeaponGridItem.h"
#include "tests/shop/ShopFixture.h"

namespace {

// These tests pin the game clock, preset the sale's stored start time and counter, open the shop
// on the hot sale and then read the offered weapon, the countdown text and the log. The start time
// decides whether a period runs, has ended or has not begun, and the counter selects the table
// row. Both live in the role data, so a test must write them before it enters the shop. Purchases
// go through the cell's own button and are judged by the coin balance and the equip dialog.
constexpr long long kPeriod = 43200;
const std::string kCell = std::string(shoptest::kHotSell) + "/WeaponItem";

class ShopHotSellTest : public shoptest::ShopFixture {
public:
    // The base set-up must run first because it creates the driver that owns the clock and the
    // archive. The zeroed start time then makes a plain entry begin a new period with the first
    // row.
    void SetUp() override {
        ShopFixture::SetUp();
        // A whole second, so that the few frames of a test stay within it.
        D().GetClock().SetUtcNow(engine::DateTime::FromCivil(2026, 3, 1, 10, 0, 0));
        // The boot may have started a period on its own clock.
        Role().HotSellReadyTime = 0;
        Role().HotSellCount = 0;
    }
    archive::RoleDataArchive& Role() { return *Archive().RoleData(); }
    void Enter() {
        Controller().panelShop.Get()->SetSpecialToggle(0);
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    // Yields an empty string when the cell holds no weapon row, so a comparison fails instead of
    // reading through null.
    std::string Offered() {
        const auto* cell = UI(kCell)->GetComponent<shop::WeaponGridItem>();
        return cell->weaponStarData ? cell->weaponStarData->WeaponID : std::string();
    }
    static std::string CountDown(long long seconds) {
        return engine::Format(core::LocalizationUtility::GetValue4("TIP_DISCOUNT"), core::Utility1::Time2Str(seconds));
    }
};

TEST_F(ShopHotSellTest, TheOfferAndItsCountDown) {
    struct Case {
        const char* name;
        long long startAgo;  // seconds before now; kNotStarted for 0
        int count;
        const char* offered;
        long long left;
        int countAfter;
        bool restarted;  // the start moved to now
    };
    // A marker rather than an offset: it stores a start time of 0. A case therefore cannot ask for
    // a start exactly one second ahead of now.
    constexpr long long kNotStarted = -1;
    // The counter wraps over the rows: 7 over three rows leaves 1, the second row, 2100301. A late
    // return advances it once only: 30 hours are 2.5 periods, yet 0 becomes 1.
    const std::vector<Case> cases = {
        {"not started", kNotStarted, 0, "1100501", kPeriod, 0, true},
        {"running", 100, 0, "1100501", kPeriod - 100, 0, false},
        {"exactly 12 hours", kPeriod, 0, "2100301", kPeriod, 1, true},
        {"30 hours: one row on only", 30 * 3600, 0, "2100301", kPeriod, 1, true},
        {"count 7 over three rows", 100, 7, "2100301", kPeriod - 100, 7, false},
        {"a start ahead of now: not started", -3600, 2, "6010101", kPeriod, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old driver before the new one is built; SetUp alone would construct the
        // second while the first still lives.
        TearDown();
        SetUp();
        const long long now = core::GameHelper::XXTime();
        Role().HotSellReadyTime = c.startAgo == kNotStarted ? 0 : now - c.startAgo;
        Role().HotSellCount = c.count;
        const long long startBefore = Role().HotSellReadyTime;
        Enter();
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(Text(std::string(shoptest::kHotSell) + "/CoolDown"), CountDown(c.left));
        EXPECT_EQ(Role().HotSellCount, c.countAfter);
        // A restart takes the current second as its start, not the old start plus a period. The
        // exact match relies on the clock staying within one second.
        EXPECT_EQ(Role().HotSellReadyTime, c.restarted ? now : startBefore);
        // The line belongs to an ended period. A sale not yet started, or with a start ahead of
        // now, restarts without it.
        EXPECT_EQ(Count("倒计时结束，更换武器！"), c.countAfter != c.count ? 1 : 0);
    }
}

TEST_F(ShopHotSellTest, TheChargeIsTheFlooredDiscountOfTheShopPrice) {
    // 999 x 0.8 is 799.2 and is charged as 799, which leaves 201 of the 1000 coins.
    Helper().HotSellDataList[0]->Discount = 0.8f;
    Helper().GetShopWeaponData("1100501", core::OnMiss::Log)->Price = 999;
    SetCoins(1000);
    Enter();
    EXPECT_EQ(Text(kCell + "/Price"), " x799");
    EXPECT_EQ(Text(kCell + "/FullPrice"), " x999");
    Click(kCell + "/BtnBuy");
    EXPECT_EQ(Archive().Coin(), 201);
    EXPECT_TRUE(Shown("EquipDialog"));
}

TEST_F(ShopHotSellTest, ABuyPressWhoseRowsHaveGoneBuysNothing) {
    // Far more coins than needed, so an unchanged balance cannot come from a shortage. The first
    // press lacks the shop row, the second the hot sale table as well.
    SetCoins(10000);
    Enter();
    Helper().ShopWeaponDataDic.Remove("1100501");
    Click(kCell + "/BtnBuy");
    Helper().HotSellDataList.clear();
    Click(kCell + "/BtnBuy");
    EXPECT_EQ(Archive().Coin(), 10000);
    EXPECT_FALSE(Shown("EquipDialog"));
}

TEST_F(ShopHotSellTest, TheBuyButtonShowsTheCloudText) {
    Enter();
    EXPECT_EQ(Text(kCell + "/BtnBuy/Label"),
              platform::CloudParamUtil::GetInstance().GetCurTriggerData().GetHotSellBuyButtonText());
}

TEST_F(ShopHotSellTest, TheCountDownRunsWhileTheShopIsHidden) {
    Enter();
    Controller().ShowUiByType(frontend::GameUIType::Main);
    D().Step();
    ASSERT_FALSE(Shown(shoptest::kHotSell));
    // Entering started a full period, so one period later it has just ended. The 1.5 seconds of
    // frames that follow give the one-second tick time to notice.
    D().GetClock().Step(static_cast<double>(kPeriod));
    D().StepSeconds(1.5f);
    EXPECT_EQ(Role().HotSellCount, 1);
    EXPECT_EQ(Count("倒计时结束，更换武器！"), 1);
    EXPECT_EQ(Offered(), "2100301");
}

TEST_F(ShopHotSellTest, WithoutAnOfferTheButtonsHide) {
    struct Case {
        const char* name;
        void (*spoil)(core::GameHelper&);
        const char* error;
    };
    const Case cases[] = {
        {"an empty table", [](core::GameHelper& h) { h.HotSellDataList.clear(); }, "尚未设定限时特惠武器内容错误！"},
        {"a weapon without its shop row", [](core::GameHelper& h) { h.ShopWeaponDataDic.Remove("1100501"); },
         "限时特惠武器缺少武器数据！1100501"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The tables must be spoiled before entering, since the offer is looked up when the shop
        // shows.
        c.spoil(Helper());
        Enter();
        EXPECT_FALSE(Shown(kCell + "/BtnBuy"));
        EXPECT_FALSE(Shown(kCell + "/BtnDetail"));
        EXPECT_TRUE(D().GetLog().Contains(engine::LogLevel::Error, c.error));
        // The one-second tick reads no row, so waiting logs nothing more.
        D().GetLog().Clear();
        D().StepSeconds(3.0f);
        EXPECT_FALSE(D().GetLog().Contains(engine::LogLevel::Error, c.error));
    }
}

}  // namespace
