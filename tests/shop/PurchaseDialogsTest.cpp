// The purchase dialogs: the diamond panel's month card and offers bought in hot diamonds, the
// pay confirmation, and the power-lack dialog's buttons.

#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/shop/ConfirmPayDialog.h"
#include "src/shop/PanelBuyDiamond.h"
#include "src/shop/PowerLackDialog.h"
#include "src/platform/CloudTriggerData.h"
#include "tests/shop/ShopFixture.h"

namespace {

using core::LocalizationUtility;
using frontend::GameUIType;

constexpr const char* kPanel = "PanelRoot/PanelBuyDiamond";
// The dialog lies under the pre-battle panel, so the tests open PreBattleNormal before they
// activate it.
constexpr const char* kLack = "PanelRoot/PanelPreBattle/PowerLackDialog";

class PurchaseDialogsTest : public shoptest::ShopFixture {
public:
    archive::MonthCardDataArchive& Card() { return *Archive().RoleMonthCardData(); }
    std::string P(const char* path) { return std::string(kPanel) + "/" + path; }
    // Empties the balance first, so the result is n whatever the game started with.
    void SetHotDiamonds(int n) {
        Archive().LostHotDiamond(Archive().HotDiamond());
        Archive().AddHotDiamond(n);
    }
    // Builds the expected text from the localized pattern, so the checks don't depend on the
    // wording of one language.
    std::string DaysText(int days) { return engine::Format(LocalizationUtility::GetValue4("TIP_DAY"), days); }
};

TEST_F(PurchaseDialogsTest, TheMonthCardAreaShowsTheOfferOrTheDaysLeft) {
    Open(GameUIType::BuyDiamond);
    // One recharge gives 30 days. With 30 drawn none are left and the offer returns; with 29 drawn
    // the card runs for 30 - 29 = 1 more day.
    for (int drawn : {30, 29}) {
        SCOPED_TRACE(drawn);
        Card().RechargeCount = 1;
        Card().DrawCount = drawn;
        // The panel is already open, and this update is what makes it show the changed counts.
        Helper().OnUpdatePayHistory();
        const bool running = drawn < 30;
        EXPECT_EQ(Shown(P("MonthCard")), !running);
        EXPECT_EQ(Shown(P("MonthCardLeft")), running);
        if (running) {
            EXPECT_EQ(Text(P("MonthCardLeft/Label")), DaysText(1));
        }
    }
    const auto pay = Helper().GetPayData("2004");
    EXPECT_EQ(Text(P("Grid/Offer2004/Amount")), "x" + std::to_string(pay->Amount1));
    EXPECT_EQ(Text(P("Grid/Offer2004/Title")), pay->Name());
    EXPECT_EQ(Text(P("Grid/Offer2004/BtnBuy/Price")), pay->PriceDisplay());
}

TEST_F(PurchaseDialogsTest, ShowingThePanelDoesNotRefreshIt) {
    Open(GameUIType::BuyDiamond);
    // The offer must be visible at the start, or finding it unchanged at the end would prove
    // nothing.
    ASSERT_TRUE(Shown(P("MonthCard")));
    // Changes the card without OnUpdatePayHistory(). Leaving for the main page and coming back
    // must then still show the old offer.
    Card().RechargeCount = 1;
    Open(GameUIType::Main);
    Open(GameUIType::BuyDiamond);
    EXPECT_TRUE(Shown(P("MonthCard")));
    EXPECT_FALSE(Shown(P("MonthCardLeft")));
}

TEST_F(PurchaseDialogsTest, BuyingTheMonthCardInHotDiamonds) {
    struct Case {
        int hotDiamonds;
        bool bought;
    };
    // The two sides of the price: 3000 is just enough, and 2999 is one short.
    for (const Case& c : {Case{3000, true}, Case{2999, false}}) {
        SCOPED_TRACE(c.hotDiamonds);
        // Restarts the game for each case. TearDown comes first because gtest has already run
        // SetUp, and gtest's own TearDown closes the last one, so the calls stay paired.
        TearDown();
        SetUp();
        Open(GameUIType::BuyDiamond);
        SetHotDiamonds(c.hotDiamonds);
        const int diamonds = Archive().Diamond();
        Click(P("MonthCard/BtnBuy"));
        EXPECT_EQ(Archive().Diamond(), diamonds + (c.bought ? 300 : 0));
        EXPECT_EQ(Archive().RoleData()->PayID7_MonthCard_HasBuy, c.bought);
        EXPECT_EQ(Card().RechargeCount, c.bought ? 1 : 0);
        // Compares two truth values: a refused purchase may show some other text, but not the
        // month card's.
        EXPECT_EQ(ConfirmText() == LocalizationUtility::GetValue4("TIP_BUY_MONTH_CARD"), c.bought);
        EXPECT_EQ(Shown(P("MonthCardLeft")), c.bought);
        if (c.bought) {
            // One recharge and nothing drawn yet leaves the full 30 days.
            EXPECT_EQ(Text(P("MonthCardLeft/Label")), DaysText(30));
        }
        // Checked in both cases, since a refused purchase must clear its pending id just as a
        // completed one does.
        EXPECT_TRUE(Controller().panelBuyDiamond.Get()->Purchase().Pending().Value().empty());
    }
}

// An ordinary offer confirms with the general prop text, unlike the month card, and also enters
// the id in the buy history.
TEST_F(PurchaseDialogsTest, ADiamondOfferShowsThePropText) {
    Open(GameUIType::BuyDiamond);
    SetHotDiamonds(500);
    const int diamonds = Archive().Diamond();
    Click(P("Grid/Offer2001/BtnBuy"));
    EXPECT_EQ(Archive().Diamond(), diamonds + 500);
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    EXPECT_TRUE(rewards::SmartPosterItem::HasBuyHistory("2001"));
}

TEST_F(PurchaseDialogsTest, ThePayConfirmationBuysItsIdAndClosesOnAnyResult) {
    shop::ConfirmPayDialog* dialog = Controller().confirmPayDialog.Get();
    ASSERT_NE(dialog, nullptr);
    dialog->payID = "2001";
    dialog->GetGameObject()->SetActive(true);
    D().Step();
    // A result for another id closes it and grants nothing.
    const int diamonds = Archive().Diamond();
    // Raised directly, without a purchase. The result is a success, so the unchanged balance is
    // due to the id differing from the dialog's 2001 and not to a failed payment.
    platform::OskelAppUtil::Instance()->OnPayStateChanged.Raise(std::string("2005"), platform::PayResType::Succ);
    EXPECT_FALSE(Shown("ConfirmPayDialog"));
    EXPECT_EQ(Archive().Diamond(), diamonds);
    // OK buys its own id and the result closes it.
    dialog->GetGameObject()->SetActive(true);
    SetHotDiamonds(500);
    Click("ConfirmPayDialog/BtnOk");
    // Still measured from the balance taken before the foreign result, so the 500 diamonds must
    // come from this purchase alone.
    EXPECT_EQ(Archive().Diamond(), diamonds + 500);
    EXPECT_FALSE(Shown("ConfirmPayDialog"));
    // Close hides it.
    dialog->GetGameObject()->SetActive(true);
    Click("ConfirmPayDialog/BtnClose");
    EXPECT_FALSE(Shown("ConfirmPayDialog"));
}

TEST_F(PurchaseDialogsTest, ThePowerLackButtonsLeadToTheirPages) {
    struct Case {
        const char* button;
        bool poster;
        GameUIType page;  // Main: none opened
    };
    // BtnRecommend appears twice because its target depends on the posters: without one it opens
    // the shop, with one it opens no page.
    const Case cases[] = {
        {"BtnBuyWeapon", false, GameUIType::Shop},     {"BtnUpWeapon", false, GameUIType::Warehouse},
        {"BtnUpEquip", false, GameUIType::CharInfo},   {"BtnRecommend", false, GameUIType::Shop},
        {"BtnRecommend", true, GameUIType::Main},      {"BtnClose", false, GameUIType::Main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.poster ? " with a poster" : ""));
        TearDown();
        SetUp();
        if (c.poster) {
            // Posters of the power lack in force.
            platform::CloudTriggerData record;
            // Applied after the restart and before the panel opens, so the poster is in force by
            // the time the button is clicked.
            record.S14_GameReady_PowerLack_Order = "1";
            shoptest::Posters().ApplyCloudTriggerData(record);
        }
        Open(GameUIType::PreBattleNormal);
        // Activated by hand, which spares the test from setting up a battle that lacks power.
        UI(kLack)->SetActive(true);
        D().Step();
        Click(std::string(kLack) + "/" + c.button);
        EXPECT_FALSE(Shown(kLack));
        // The last entry is the page opened most recently. Where no page is expected, that is
        // still PreBattleNormal, opened above.
        EXPECT_EQ(Controller().m_GameUiList.back(), c.page == GameUIType::Main ? GameUIType::PreBattleNormal : c.page);
    }
}

TEST_F(PurchaseDialogsTest, ForceStartCallsItsCallbackThenHides) {
    Open(GameUIType::PreBattleNormal);
    UI(kLack)->SetActive(true);
    D().Step();
    auto* dialog = UI(kLack)->GetComponent<shop::PowerLackDialog>();
    bool shownWhenCalled = false;
    int calls = 0;
    // Holds references to the two locals, so the click must come while this test body is running.
    dialog->OnForceStartBtnClick = [&](engine::GameObject* sender) {
        ++calls;
        // Must be read inside the callback: once the click has returned the dialog is hidden, and
        // the order of the two could no longer be seen.
        shownWhenCalled = sender->ActiveSelf();
    };
    Click(std::string(kLack) + "/BtnForceStart");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shownWhenCalled);
    EXPECT_FALSE(Shown(kLack));
}

}  // namespace
