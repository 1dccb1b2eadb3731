// The shop's items and the item buy cell: offers refilled on each showing and bought for real
// money, and the cell's purchase with coins or diamonds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/shop/BuyDiamondItem.h"
#include "src/shop/PanelShop.h"
#include "src/shop/PropBuyItem.h"
#include "src/shop/ShopMagic.h"
#include "tests/shop/ShopFixture.h"

namespace {

using core::LocalizationUtility;

// These tests cover two ways to buy an item. Offers on the shop's item page take their texts from
// billing rows each time the page shows, and a purchase waits as pending until its payment result
// arrives. The buy cell stands alone: it charges coins or diamonds at once and reports through a
// callback. Results are read from the held item counts, the balances and the log, so most tests
// note a count before they act.
const std::string kOffers = std::string(shoptest::kItems) + "/Container";

class ShopMagicTest : public shoptest::ShopFixture {
public:
    void Enter(int category) {
        Controller().panelShop.Get()->SetSpecialToggle(category);
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    // Called with the id alone it gives the amount held and leaves it unchanged, so readings
    // before and after a purchase can be compared.
    int Held(const std::string& id) { return Archive().Add2SavePropData(id); }
    // Spends the whole balance first, so the result is n whatever the archive held.
    void SetHotDiamonds(int n) {
        Archive().LostHotDiamond(Archive().HotDiamond());
        Archive().AddHotDiamond(n);
    }
    int PropLines() {
        int n = 0;
        // A search from position 0 matches only at the start of the line. Success and failure
        // lines share this prefix, so both count.
        for (const auto& e : D().GetLog().Entries()) n += e.text.rfind("统计:道具购买", 0) == 0;
        return n;
    }
    // A buy cell outside any page, with its amount label.
    shop::PropBuyItem& Cell(const std::string& gain, const std::string& currency, int price) {
        engine::GameObject* o = engine::GameObject::Create("PropCell");
        engine::GameObject* amount = engine::GameObject::Create("Amount", o);
        auto* cell = o->AddComponent<shop::PropBuyItem>();
        cell->currentAmountLabel = amount->AddComponent<engine::ui::Label>();
        cell->gainSpriteID = gain;
        cell->priceSpriteID = currency;
        cell->price = price;
        // The callback writes into the fixture, so the fixture must outlive the cell's use.
        cell->OnBuyDone = [this](shop::PropBuyItem* /*item*/, bool success) { results_.push_back(success); };
        return *cell;
    }
    // Belongs to the fixture and not to the driver, so it survives a TearDown and SetUp inside a
    // test and has to be emptied between cases.
    std::vector<bool> results_;
};

TEST_F(ShopMagicTest, OffersAreRefilledOnEveryShowing) {
    Enter(5);
    const auto pay = Helper().GetPayData("2012");
    EXPECT_EQ(Text(kOffers + "/Offer2012/Title"), pay->Name());
    EXPECT_EQ(Text(kOffers + "/Offer2012/Amount"), "x" + std::to_string(pay->Amount1));
    EXPECT_EQ(Text(kOffers + "/Offer2012/BtnBuy/Price"), pay->PriceDisplay());
    // The row is changed in place, so the new amount can reach the label only through a refill.
    // Leaving for the weapons and coming back causes that second showing.
    pay->Amount1 = 12;
    Click("PanelRoot/PanelShop/CategoryBtns/BtnWeapon");
    Click("PanelRoot/PanelShop/CategoryBtns/BtnItem");
    EXPECT_EQ(Text(kOffers + "/Offer2012/Amount"), "x12");
}

TEST_F(ShopMagicTest, AnOfferWithoutItsBillingItemKeepsItsTexts) {
    Enter(5);
    auto* cell = UI(kOffers + "/Offer2008")->GetComponent<shop::BuyDiamondItem>();
    // No billing item has this id. The title set by hand then shows whether the refresh overwrites
    // texts it has no row for.
    cell->payID = "2999";
    cell->SetTitle("kept");
    D().GetLog().Clear();
    Controller().panelShop.Get()->m_ShopMagic.Get()->RefreshShowInfo();
    EXPECT_EQ(Text(kOffers + "/Offer2008/Title"), "kept");
    EXPECT_EQ(D().GetLog().Count(engine::LogLevel::Error), 1);
}

TEST_F(ShopMagicTest, AnOfferBoughtAfterAnotherCategoryShowedFirst) {
    // Opens on the hot sale, so the item page is first shown by the button and not by the entry.
    // The purchase must work on that path too.
    Enter(0);
    ASSERT_FALSE(Shown(shoptest::kItems));
    Click("PanelRoot/PanelShop/CategoryBtns/BtnItem");
    ASSERT_TRUE(Shown(kOffers + "/Offer2009"));
    SetHotDiamonds(500);
    const int revives = Held("62002");
    Click(kOffers + "/Offer2009/BtnBuy");
    EXPECT_EQ(Held("62002"), revives + 1);
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    // A finished purchase leaves no pending id behind that a later payment result could match.
    EXPECT_TRUE(Controller().panelShop.Get()->m_ShopMagic.Get()->Purchase().Pending().Value().empty());
}

TEST_F(ShopMagicTest, AResultForAnotherBuyersPayIdGrantsNothing) {
    Enter(5);
    const int revives = Held("62002");
    // A success is raised for an id that an offer carries, but nobody pressed buy here. Without a
    // pending purchase the page must ignore it.
    platform::OskelAppUtil::Instance()->OnPayStateChanged.Raise(std::string("2009"), platform::PayResType::Succ);
    EXPECT_EQ(Held("62002"), revives);
    EXPECT_FALSE(Shown("ConfirmDialog"));
}

TEST_F(ShopMagicTest, TheItemCellBuysForItsPrice) {
    struct Case {
        const char* name;
        const char* gain;
        int coins;
        bool success;
        int propLines;
    };
    // The price is 100, so 99 and 100 coins sit on either side of the limit. A refused purchase
    // still writes its analytics line. The weapon id is charged and granted, but without a prop
    // record it logs an error in place of that line.
    const Case cases[] = {
        {"too few coins", "61001", 99, false, 1},
        {"enough coins", "61001", 100, true, 1},
        {"a weapon id without prop record", "1100301", 100, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetCoins(c.coins);
        shop::PropBuyItem& cell = Cell(c.gain, "63002", 100);
        // Fills the amount label once. The later comparison shows that a purchase does not refresh
        // it; that is left to whoever handles the callback.
        cell.RefreshItem();
        const std::string amountBefore = cell.currentAmountLabel->text;
        const auto weapons = Archive().WeaponDatas().Count();
        const int held = Held("61001");
        D().GetLog().Clear();
        // The cell is on no page, so its handler is called directly, and it must work without a
        // sender.
        cell.OnBuyClick(nullptr);
        EXPECT_EQ(results_, std::vector<bool>{c.success});
        EXPECT_EQ(Archive().Coin(), c.success ? 0 : c.coins);
        EXPECT_EQ(PropLines(), c.propLines);
        EXPECT_EQ(cell.currentAmountLabel->text, amountBefore);
        if (std::string(c.gain) == "61001") {
            EXPECT_EQ(Held("61001"), held + (c.success ? 1 : 0));
            const auto prop = Helper().GetPropDataById("61001", core::OnMiss::Log);
            EXPECT_EQ(Count("统计:道具购买 " + prop->Name() + (c.success ? "购买成功次数" : "购买失败次数")), 1);
        } else {
            EXPECT_EQ(Archive().WeaponDatas().Count(), weapons + 1);
            EXPECT_TRUE(D().GetLog().Contains(engine::LogLevel::Error, "未检索到道具！"));
        }
        results_.clear();
    }
}

}  // namespace
