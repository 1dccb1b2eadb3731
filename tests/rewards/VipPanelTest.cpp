// The VIP page: the rank and the recharge bar, the privilege lines, the one-time gifts, the
// price texts and the day reset it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/data/VipData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/PanelVip.h"
#include "src/rewards/RewardDialog.h"
#include "tests/rewards/MenuPageFixture.h"

namespace {

using frontend::GameUIType;

// Drives the VIP page through the menu controller: Open writes rank and recharge to the archive
// record and shows or redraws the page, and the tests read texts, button visibility and the bar
// back from the UI tree. Presses go through the buttons or straight to the page's handlers, and
// their effect is checked in the archive. The price texts also depend on a pay row and on a static
// flag in GameHelper. The day change needs no call to the page: setting the cached net time runs
// it.
constexpr const char* kPage = "PanelRoot/PanelVip/";

// Builds a full UI path, so P("BtnNext") is "PanelRoot/PanelVip/BtnNext".
std::string P(const std::string& rest) { return kPage + rest; }

class VipPanelTest : public rewardstest::MenuPageFixture {
protected:
    // The sample ranks 0 to 5, and a rank 6 free of charge whose gift ids are all blank.
    void WriteTables(testsupport::TableBuilder& tables) override {
        nlohmann::json rows = GameTable("Datas/bin_vip");
        // This is a copy of the last row, so the edits below leave rank 5 as it was.
        nlohmann::json top = rows.back();
        top["Level"] = 6;
        top["Price"] = 0;
        for (int i = 1; i <= 4; ++i) {
            // Covers three spellings of a blank id: empty for gifts 1 and 4, "0" for gift 2 and
            // "null" for gift 3. The amounts stay at 7, so only the id can mark a gift as blank.
            top["GiftID" + std::to_string(i)] = i == 2 ? "0" : (i == 3 ? "null" : "");
            top["GiftAmount" + std::to_string(i)] = 7;
        }
        rows.push_back(top);
        tables.Table("Datas/bin_vip", rows);
    }
    void SetUp() override {
        MenuPageFixture::SetUp();
        page_ = controller_->panelVip.Get();
        ASSERT_NE(page_, nullptr);
    }
    archive::VipDataArchive& Vip() { return *Archive().RoleVipData(); }
    // The record is written before the page is shown, because the page reads rank and recharge as
    // it opens. May be called repeatedly in one test, each time with new values.
    void Open(int level, int recharge) {
        Vip().Level = level;
        Vip().Recharge = recharge;
        // When the VIP page is already on top it is only refreshed, so repeated calls do not stack
        // it again. The empty check comes first because back() on an empty list is undefined.
        if (!controller_->m_GameUiList.empty() && controller_->m_GameUiList.back() == GameUIType::Vip)
            page_->EnterShow();
        else
            controller_->ShowNextPanel(GameUIType::Vip);
        Step();
    }
    float Bar() { return UI(P("RechargeProgress"))->GetComponent<engine::ui::Slider>()->Value(); }
    rewards::RewardDialog& Dialog() { return *page_->rewardDialog.Get(); }

    rewards::PanelVip* page_ = nullptr;
};

TEST_F(VipPanelTest, RankZeroPreviewsRankOneAndPagesThroughTheRanks) {
    Open(0, 400);
    EXPECT_TRUE(Shown("PanelRoot/PanelVip"));
    EXPECT_EQ(Text(P("CurrentLevel")), "0");
    EXPECT_EQ(Text(P("NextLevel")), "1");
    // Recharge is shown in hundreds: 400 reads as 4, against 10 for rank 1, which fills the bar to
    // 4 / 10 = 0.4.
    EXPECT_EQ(Text(P("Recharge")), "4/10");
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_EQ(Text(P("PreviewLevel")), "1");
    // Rank 0 has no preview of its own, so the preview starts at rank 1 and there is nothing
    // before it to page back to.
    EXPECT_FALSE(Shown(P("BtnPrev")));
    EXPECT_TRUE(Shown(P("BtnNext")));
    // Not reached: the claim shows inactive.
    EXPECT_FALSE(Shown(P("BtnDrawEnable")));
    EXPECT_TRUE(Shown(P("BtnDrawDisable")));

    ASSERT_TRUE(Click(P("BtnNext")));
    EXPECT_EQ(Text(P("PreviewLevel")), "2");
    EXPECT_TRUE(Shown(P("BtnPrev")));
    ASSERT_TRUE(Click(P("BtnPrev")));
    EXPECT_EQ(Text(P("PreviewLevel")), "1");
    // Five steps from rank 1 land exactly on rank 6, the last row, where the next button
    // disappears.
    for (int i = 0; i < 5; ++i) page_->OnBtnGoNextClick(nullptr);
    EXPECT_EQ(Text(P("PreviewLevel")), "6");
    EXPECT_FALSE(Shown(P("BtnNext")));

    ASSERT_TRUE(Click(P("BtnRecharge")));
    EXPECT_EQ(controller_->m_GameUiList.back(), GameUIType::BuyDiamond);
    // Closes the recharge page again, so that the back button pressed next is the one of the VIP
    // page on top of the list.
    controller_->BackPrevPanel();
    ASSERT_TRUE(Click(P("BtnBack")));
    EXPECT_EQ(controller_->m_GameUiList.back(), GameUIType::Main);
}

TEST_F(VipPanelTest, ThePrivilegeLinesOfRankOne) {
    Open(0, 0);
    // Builds the expected text of privilege line n. With an argument, the value is highlighted
    // inside a line of the base colour; without one, the whole line is highlighted. An argument
    // may be given only for a text that contains "{0}": otherwise find returns npos and replace
    // throws.
    const auto line = [](int n, const std::string& argument) {
        std::string text = core::LocalizationUtility::GetValue4("TIP_VIP_PRVL_" + std::to_string(n));
        if (!argument.empty()) text.replace(text.find("{0}"), 3, "[FFC300FF]" + argument + "[-]");
        return argument.empty() ? "[FFC300FF]" + text + "[-]" : "[00CAFF]" + text + "[-]";
    };
    // Lines 8, 11, 13 and 14 have the value 0 or the flag off; the flag lines take no argument.
    const std::vector<std::string> expected = {
        line(1, "10"),  line(2, "3"),  line(3, "1"), line(4, "+5%"),  line(5, "+5%"),
        line(6, "+1"),  line(7, "+5%"), line(9, ""), line(10, "+5%"), line(12, "1"),
    };
    // Fourteen lines less the four left out make ten. This has to be an ASSERT, since the loop
    // below reads the grid by these positions.
    ASSERT_EQ(page_->_stringList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(P("PrivilegeGrid/" + std::to_string(i))), expected[i]);
    }
}

TEST_F(VipPanelTest, ClaimsTestTheirOwnCondition) {
    // The last field carries two facts: -1 means the claim is refused, while 0 or more means it is
    // accepted with that many rewards to show. Blank gifts give 0, so rank 6 is still recorded as
    // drawn although nothing is granted.
    struct Case {
        const char* name;
        int level;
        std::vector<int> drawnBefore;
        int diamonds;  // granted
        std::vector<int> drawnAfter;
        int dialogRewards;  // -1: not shown
    };
    const Case cases[] = {
        {"gifts", 1, {}, 100, {1}, 2},
        {"blank gifts", 6, {}, 0, {6}, 0},
        {"rank above the player", 0, {}, 0, {}, -1},
        {"rank already drawn", 1, {1}, 0, {1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dialog left open by the previous case would otherwise count as shown by this one.
        Dialog().GetGameObject()->SetActive(false);
        Vip().DrawLevel = c.drawnBefore;
        Open(c.level, 0);
        const bool claimable = c.dialogRewards >= 0;
        EXPECT_EQ(Shown(P("BtnDrawEnable")), claimable);
        EXPECT_EQ(Shown(P("BtnDrawDisable")), !claimable);
        // Earlier cases leave their gifts in the archive, so grants are measured as differences
        // from here.
        const int diamonds = Archive().Diamond();
        const int grenades = Archive().Add2SavePropData("61001");
        if (claimable) {
            EXPECT_TRUE(Click(P("BtnDrawEnable")));
        } else {
            // The button is inactive here, so the handler is called directly; it has to refuse by
            // itself and not rely on the button being hidden.
            page_->OnBtnDrawEnableClick(nullptr);
        }
        EXPECT_EQ(Archive().Diamond() - diamonds, c.diamonds);
        // The rank 1 gifts are 100 diamonds and 5 of item 61001, so the diamonds of a case also
        // tell whether the item is due.
        EXPECT_EQ(Archive().Add2SavePropData("61001") - grenades, c.diamonds > 0 ? 5 : 0);
        EXPECT_EQ(Vip().DrawLevel, c.drawnAfter);
        // The reward dialog shows the gifts; a claim of blank gifts has none to show.
        EXPECT_EQ(Shown(P("RewardDialog")), c.dialogRewards > 0);
        if (claimable) {
            EXPECT_EQ(static_cast<int>(Dialog().RewardInfo().size()), c.dialogRewards);
        }
        EXPECT_FALSE(Shown(P("BtnDrawEnable")));
        EXPECT_TRUE(Shown(P("BtnDrawDisable")));
        // A second press grants nothing.
        page_->OnBtnDrawEnableClick(nullptr);
        // Still compared with the amount before the first press: the rank 1 case must stay at 100,
        // not reach 200, and its list must stay {1}, not become {1, 1}.
        EXPECT_EQ(Archive().Diamond() - diamonds, c.diamonds);
        EXPECT_EQ(Vip().DrawLevel, c.drawnAfter);
    }
}

// Below the top the bar is recharge over the next price, 450 / 600 = 0.75. A next price of 0 gives
// a full bar instead of a division by zero, and rank 6, having no successor, names itself as the
// next. Without a row the label is the recharge alone.
TEST_F(VipPanelTest, TheBarAtTheTopAndBeyondTheTable) {
    struct Case {
        const char* name;
        int level, recharge;
        const char* next;
        const char* label;
        float bar;
        bool warned;
    };
    const Case cases[] = {
        {"below the top", 4, 45000, "5", "450/600", 0.75f, false},
        {"the next rank is free", 5, 60000, "6", "600/0", 1.0f, false},
        {"the top shows itself", 6, 70000, "6", "700/0", 1.0f, false},
        {"a rank beyond the table", 9, 70000, "9", "700", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a warning found below comes from this opening of the
        // page.
        D().GetLog().Clear();
        Open(c.level, c.recharge);
        EXPECT_EQ(Text(P("NextLevel")), c.next);
        EXPECT_EQ(Text(P("Recharge")), c.label);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(D().GetLog().Contains(engine::LogLevel::Warning, "VIP page without row of rank 9"), c.warned);
    }
    // Beyond the table nothing is listed and nothing can be claimed.
    EXPECT_TRUE(page_->_stringList.empty());
    // These checks look at the state the last case left, so the rank beyond the table has to stay
    // last. The page showed rank 6 just before, whose lists must be gone.
    EXPECT_TRUE(page_->_rewardDataList.empty());
    EXPECT_TRUE(Shown(P("BtnDrawDisable")));
    EXPECT_FALSE(Shown(P("BtnDrawEnable")));
}

TEST_F(VipPanelTest, PriceTextsByCurrency) {
    struct Case {
        int price;
        const char* code;
        int expected;  // the converted price / 100
    };
    const Case cases[] = {
        {600, "CNY", 6},  {3000, "CNY", 30}, {600, "USD", 1},  {3000, "USD", 7},   {300, "USD", 0},
        {0, "USD", 0},    {600, "TWD", 30},  {3000, "TWD", 140}, {600, "HKD", 10}, {3000, "HKD", 50},
        {600, "INR", 65}, {3000, "INR", 220}, {600, "EUR", 2},
    };
    // This one pay row supplies the currency code and the ratio for each VIP price, which is why
    // writing to it changes the text of the separate VipData row built in the loop.
    auto pay = Facade().GetPayData(data::PayData::PayID17_Deluxe_Y12800);
    ASSERT_NE(pay, nullptr);
    pay->I18nPriceAmountMicros = 6598;  // a price ratio of 2
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.price));
        data::VipData row;
        row.Price = c.price;
        EXPECT_EQ(row.GetPriceByCurrencyCodeInternal(c.code) / 100, c.expected);
        // The direct conversion above takes the code as an argument, but GetPriceStr reads it from
        // the pay row, so it must be stored before the call.
        pay->I18nPriceCurrencyCode = c.code;
        // With the flag on, the text is the converted price in whole units, so 300 in USD reads
        // "0". With it off, the text is Price / 100 whatever the currency, so 3000 reads "30".
        core::GameHelper::IsPayDataLoading = true;
        EXPECT_EQ(row.GetPriceStr(), std::to_string(c.expected));
        core::GameHelper::IsPayDataLoading = false;
        EXPECT_EQ(row.GetPriceStr(), std::to_string(c.price / 100));
    }
    // Store prices expected but no currency yet: the loading text, in the bar label and line 1.
    pay->I18nPriceCurrencyCode.clear();
    core::GameHelper::IsPayDataLoading = true;
    const std::string loading = core::LocalizationUtility::GetValue4("TIP_PRICE_LOADING");
    Open(0, 0);
    page_->RefreshVipInfo(true);  // the lists are built again only when asked or for another rank
    EXPECT_EQ(Text(P("Recharge")), "0/" + loading);
    EXPECT_NE(Text(P("PrivilegeGrid/0")).find(loading), std::string::npos);
    EXPECT_TRUE(D().GetLog().Contains(engine::LogLevel::Warning, "Price Str:"));
}

TEST_F(VipPanelTest, TheDayChangeResetsTheCountersAndMarksTheDailyGifts) {
    struct Case {
        bool cardsLeft, monthCard;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    int raised = 0;
    // The handler captures the local counter by reference, so the connection is kept and removed
    // at the end; a later event would otherwise write to a dead variable.
    const engine::Connection counting = Facade().OnTaskChanged.Add([&raised] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cardsLeft ? "cards" : "no cards") + (c.monthCard ? ", card" : ", no card"));
        archive::VipDataArchive& vip = Vip();
        vip.Level = c.cardsLeft ? 1 : 0;  // rank 1 gives a sweep card a day, rank 0 none
        // All counters start used, so a sum of 0 after the day change shows that they were reset.
        vip.TodayBuyEnergy = vip.TodayRakeCard = vip.TodayRevive1 = vip.TodayRevive2 = 1;
        archive::MonthCardDataArchive& card = *Archive().RoleMonthCardData();
        card.RechargeCount = c.monthCard ? 1 : 0;
        card.DrawCount = 0;
        card.TodayDrawCount = 1;
        // Both tasks start as drawn on an old date, so a new date and a cleared draw mark can only
        // come from the day change.
        for (const char* id : {"92022", "92023"}) {
            auto task = Archive().GetTaskDataArchive(id);
            ASSERT_NE(task, nullptr);
            task->Init("2000-01-01");
            task->IsDraw = true;
        }
        // Cleared after the preparation, so that only events of the day change are counted.
        raised = 0;
        // Adds a day to the current cached time, so each case crosses into a new day. The results
        // are checked right after the call, with no frame in between.
        Facade().SetRoleCachedNetTime(Facade().RoleCachedNetTime().AddDays(1));
        const std::string today = Role().CachedNetTime;
        EXPECT_EQ(vip.TodayBuyEnergy + vip.TodayRakeCard + vip.TodayRevive1 + vip.TodayRevive2, 0);
        EXPECT_EQ(card.TodayDrawCount, 0);
        const auto sweep = Archive().GetTaskDataArchive("92023");
        const auto gift = Archive().GetTaskDataArchive("92022");
        // Task 92023 follows the sweep cards and 92022 the month card, independently of each
        // other; the four cases cover each combination.
        EXPECT_EQ(sweep->IsCompeleted, c.cardsLeft);
        EXPECT_EQ(sweep->Time == today && !sweep->IsDraw, c.cardsLeft);
        EXPECT_EQ(gift->IsCompeleted, c.monthCard);
        EXPECT_EQ(gift->Time == today && !gift->IsDraw, c.monthCard);
        EXPECT_EQ(raised > 0, c.cardsLeft || c.monthCard);
    }
    Facade().OnTaskChanged.Remove(counting);
}

}  // namespace
