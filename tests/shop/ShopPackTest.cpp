// The shop's packs: which rows are listed, diamond packs and their goods, and a cash pack
// bought with hot diamonds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PackData.h"
#include "src/data/PayData.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/shop/PanelShop.h"
#include "tests/shop/ShopFixture.h"

namespace {

using Ids = std::vector<std::string>;
using core::LocalizationUtility;

// The tests open the shop on its pack page and read the listed packs from the names of the grid's
// cells. Which packs appear depends on the pay history, the month card and the billing rows, so
// those are set before entering. Packs priced in diamonds are paid and granted at once, while cash
// packs go through the payment flow, here covered by hot diamonds. Goods, balances, dialog text
// and analytics lines together show whether a pack was granted in full or not at all.
const std::string kGrid = std::string(shoptest::kPacks) + "/Scroll/Grid";

class ShopPackTest : public shoptest::ShopFixture {
public:
    void Enter() {
        Controller().panelShop.Get()->SetSpecialToggle(1);
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    Ids Listed() {
        Ids ids;
        // The cells are named after their pack ids, so the names in grid order are the list as the
        // player sees it.
        for (engine::Transform* cell : UI(kGrid)->GetComponent<engine::ui::Grid>()->GetChildList())
            ids.push_back(cell->GetGameObject()->GetName());
        return ids;
    }
    int Held(const std::string& id) { return Archive().Add2SavePropData(id); }
    void SetHotDiamonds(int n) {
        Archive().LostHotDiamond(Archive().HotDiamond());
        Archive().AddHotDiamond(n);
    }
    // The analytics lines of the shop's packs, in order.
    std::vector<std::string> PackLines() {
        std::vector<std::string> lines;
        const std::string head = "统计:商店静态礼包 ";
        // Only lines that begin with the head are kept, and the head is cut off, so the tests
        // compare the pack name and outcome alone.
        for (const auto& e : D().GetLog().Entries())
            if (e.text.rfind(head, 0) == 0) lines.push_back(e.text.substr(head.size()));
        return lines;
    }
};

TEST_F(ShopPackTest, TheOneTimePacksByTheirHistory) {
    // GetSupport10Penny answers true on every host, so its false row cannot be built here.
    struct Case {
        const char* name;
        // Takes the fixture as an argument because each case gets a new driver; a captured archive
        // or helper would belong to a destroyed one.
        std::function<void(ShopPackTest&)> before;
        Ids listed;
    };
    const Ids all = {"3001", "3002", "3003", "3004", "3005", "3006", "3007"};
    // One recharge with 29 draws still has days left and hides 3007, while 30 draws use the card
    // up and bring it back. The rest drop just the pack concerned and keep the order.
    const std::vector<Case> cases = {
        {"nothing bought", [](ShopPackTest&) {}, all},
        {"the starter pack bought", [](ShopPackTest&) { rewards::SmartPosterItem::UpdatePayHistory("2010"); },
         {"3002", "3003", "3004", "3005", "3006", "3007"}},
        {"a month card with days left",
         [](ShopPackTest& t) {
             t.Archive().RoleMonthCardData()->RechargeCount = 1;
             t.Archive().RoleMonthCardData()->DrawCount = 29;
         },
         {"3001", "3002", "3003", "3004", "3005", "3006"}},
        {"a month card used up",
         [](ShopPackTest& t) {
             t.Archive().RoleMonthCardData()->RechargeCount = 1;
             t.Archive().RoleMonthCardData()->DrawCount = 30;
         },
         all},
        {"a cash pack without its billing item",
         [](ShopPackTest& t) { t.Helper().PackDataDic.FindOrNull("3002")->PayID = "2999"; },
         {"3001", "3003", "3004", "3005", "3006", "3007"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Runs before the shop opens, so the first filling of the list already sees the changed
        // history.
        c.before(*this);
        Enter();
        EXPECT_EQ(Listed(), c.listed);
    }
}

TEST_F(ShopPackTest, ADiamondPackNeedsItsWholePrice) {
    struct Case {
        int diamonds;
        bool bought;
    };
    // One diamond short of the price and exactly the price: 299 stays untouched, 300 goes to 0.
    for (const Case& c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE(c.diamonds);
        TearDown();
        SetUp();
        Enter();
        SetDiamonds(c.diamonds);
        const int grenades = Held("61001");
        // Needed for the expected analytics line, which starts with the plain name.
        const std::string plain = Helper().PackDataDic.FindOrNull("3004")->NamePlain();
        Click(kGrid + "/3004/BtnBuy");
        EXPECT_EQ(Archive().Diamond(), c.bought ? 0 : c.diamonds);
        EXPECT_EQ(Held("61001"), grenades + (c.bought ? 5 : 0));
        EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4(c.bought ? "TIP_BUY_SUCC1" : "TIP_BUY_FAIL_DIAMOND1"));
        // Compares the whole list, so a second line for the same press would fail as well.
        EXPECT_EQ(PackLines(), std::vector<std::string>{plain + (c.bought ? "购买成功" : "购买失败")});
    }
}

TEST_F(ShopPackTest, EmptyIdsAndZeroAmountsGrantNothingAndHideTheirLines) {
    SetDiamonds(200);
    Enter();
    const std::string cell = kGrid + "/3006";
    EXPECT_EQ(Text(cell + "/Goods/Dsp1"), Helper().GetItemName("61001") + " x3");
    EXPECT_FALSE(Shown(cell + "/Goods/Dsp2"));
    EXPECT_FALSE(Shown(cell + "/Goods/Dsp3"));
    EXPECT_EQ(Text(cell + "/DiamondPrice/Price"), " x200");
    // A diamond pack shows its price beside the button and a general buy text on it. A cash pack
    // does the reverse: the price is on the button and the diamond price is hidden.
    EXPECT_EQ(Text(cell + "/BtnBuy/Price"), LocalizationUtility::GetValue4("TIP_BTN_BUY"));
    const int grenades = Held("61001");
    const int second = Held("61002");
    Click(cell + "/BtnBuy");
    EXPECT_EQ(Held("61001"), grenades + 3);
    // The balance covers the price of 200, so the pack really is bought; only its one listed good
    // may grow.
    EXPECT_EQ(Held("61002"), second);
}

TEST_F(ShopPackTest, AStarterPackBoughtWithHotDiamondsIsGrantedOnceAndLeavesTheList) {
    Enter();
    const auto pay = Helper().GetPayData("2010");
    EXPECT_EQ(Text(kGrid + "/3001/BtnBuy/Price"), pay->PriceDisplay());
    EXPECT_FALSE(Shown(kGrid + "/3001/DiamondPrice"));
    EXPECT_EQ(Text(kGrid + "/3001/Goods/Dsp1"), Helper().GetItemName("63003") + " x100");
    SetHotDiamonds(10);
    const int diamonds = Archive().Diamond();
    const int grenades = Held("61001");
    // Drops the lines of entering, so the analytics list holds only this purchase.
    D().GetLog().Clear();
    Click(kGrid + "/3001/BtnBuy");
    // The 100 diamonds are the pack's first good. The payment itself takes hot diamonds and leaves
    // this balance alone.
    EXPECT_EQ(Archive().Diamond(), diamonds + 100);
    EXPECT_EQ(Held("61001"), grenades + 5);
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    // A cash pack logs the attempt before the result, and the order is part of the check.
    EXPECT_EQ(PackLines(), (std::vector<std::string>{pay->Name() + "尝试购买", pay->Name() + "购买成功"}));
    // Read without entering again: the purchase itself must refresh the list.
    EXPECT_EQ(Listed(), (Ids{"3002", "3003", "3004", "3005", "3006", "3007"}));
}

TEST_F(ShopPackTest, TheMainMenuLeadsToADiamondPack) {
    SetDiamonds(300);
    const int grenades = Held("61001");
    const int boxes = Held("62003");
    Click("PanelRoot/PanelMain/BtnShop");
    Click("PanelRoot/PanelShop/CategoryBtns/BtnPack");
    ASSERT_TRUE(Shown(shoptest::kPacks));
    // Coming in by the menu and the button fills the pack list once, not once for each step.
    EXPECT_EQ(Count("显示礼包"), 1);
    Click(kGrid + "/3004/BtnBuy");
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_SUCC1"));
    EXPECT_EQ(Held("61001"), grenades + 5);
    // The second good of the same pack; both are granted by the single press.
    EXPECT_EQ(Held("62003"), boxes + 5);
}

}  // namespace
