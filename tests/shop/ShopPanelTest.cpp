// The shop page: which category an entry and a button show, the requests of the menu, the
// purchases with coins and diamonds, and the reloads after purchases.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/EquipConfirmDialog.h"
#include "src/shop/PanelShop.h"
#include "src/shop/ShopWeapon.h"
#include "src/rewards/SmartPosterSetData.h"
#include "tests/shop/ShopFixture.h"

namespace {

using core::BuyType;
using core::LocalizationUtility;
using EquipItemType = shop::EquipConfirmDialog::EquipItemType;

// These tests drive the shop page as a whole: choosing a category, paying and reloading. An entry
// shows the requested category if a valid request was made beforehand, else the one of the default
// toggle, and the request is used up. BuyGoods and BuyMerc compare the price with the matching
// balance and end in a success or a shortage dialog. Events for purchases decide whether the
// weapon list loads again, which is counted by its log line.
constexpr const char* kButtons = "PanelRoot/PanelShop/CategoryBtns/";
constexpr const char* kWarning = "商店分类按钮设定不足错误！";

class ShopPanelTest : public shoptest::ShopFixture {
public:
    shop::PanelShop& Shop() { return *Controller().panelShop.Get(); }
    engine::ui::Toggle* ToggleOf(const char* button) {
        return UI(std::string(kButtons) + button)->GetComponent<engine::ui::Toggle>();
    }
    // Makes no request of its own, so the default toggle or an earlier SetSpecialToggle decides
    // what shows.
    void Enter() {
        Controller().ShowUiByType(frontend::GameUIType::Shop);
        D().Step();
    }
    bool WeaponsShown() { return Shown(shoptest::kWeapons); }
    // Counts loads of the unfiltered list only; a load for a single weapon type logs another name.
    int WeaponLoads() { return Count("显示武器分类All"); }
};

TEST_F(ShopPanelTest, EntriesAndButtonsShowOneCategoryOrNone) {
    struct Case {
        const char* name;
        std::function<void(ShopPanelTest&)> before;
        bool weaponsShown;
        int warnings;
    };
    // With six buttons the valid indexes run from 0 to 5, so 6 and -1 are the nearest values
    // outside. Both warn once and leave the default in force.
    const std::vector<Case> cases = {
        {"no request: the default, the weapons", [](ShopPanelTest&) {}, true, 0},
        {"default toggle outside the list: the hot sale, which has no category yet",
         [](ShopPanelTest& t) {
             // A real toggle, but one of the weapon type buttons and not of the category buttons,
             // so the page cannot find it in its list and falls back to the first category.
             t.Shop().defaultToggle = t.UI(std::string(shoptest::kWeapons) + "/TypeBtns/BtnAll")
                                          ->GetComponent<engine::ui::Toggle>();
         },
         false, 0},
        {"a request of the hot sale", [](ShopPanelTest& t) { t.Shop().SetSpecialToggle(0); }, false, 0},
        {"an index equal to the count changes nothing",
         [](ShopPanelTest& t) { t.Shop().SetSpecialToggle(6); }, true, 1},
        {"a negative index changes nothing", [](ShopPanelTest& t) { t.Shop().SetSpecialToggle(-1); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh menu per case
        SetUp();
        c.before(*this);
        Enter();
        EXPECT_TRUE(Shown("PanelRoot/PanelShop"));
        EXPECT_EQ(WeaponsShown(), c.weaponsShown);
        int warnings = 0;
        // Matches the start only, since the index and the count follow the fixed text.
        for (const auto& e : D().GetLog().Entries()) warnings += e.text.rfind(kWarning, 0) == 0;
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST_F(ShopPanelTest, TheWarningNamesTheIndexAndTheCount) {
    Shop().SetSpecialToggle(6);
    Shop().SetSpecialToggle(-1);
    EXPECT_EQ(Count(std::string(kWarning) + "6/6"), 1);
    EXPECT_EQ(Count(std::string(kWarning) + "-1/6"), 1);
    // A refused request must leave nothing stored that a later entry could pick up.
    EXPECT_EQ(Shop().m_CacheGo.Get(), nullptr);
}

TEST_F(ShopPanelTest, ARequestIsConsumedByOneEntry) {
    // Moves the default away from the weapons, so their appearance can only come from the request.
    // The second entry, with the request gone, falls back to the hot sale.
    Shop().defaultToggle = ToggleOf("BtnHotSell");
    Shop().SetSpecialToggle(2);
    Enter();
    EXPECT_TRUE(WeaponsShown());
    EXPECT_TRUE(ToggleOf("BtnWeapon")->value);
    Enter();
    EXPECT_FALSE(WeaponsShown());
    EXPECT_TRUE(ToggleOf("BtnHotSell")->value);
}

TEST_F(ShopPanelTest, ASeventhButtonHidesEveryCategory) {
    Enter();
    ASSERT_TRUE(WeaponsShown());
    // Gives the page a button at index 6, for which there is no category. Switching to it must
    // hide the weapons shown before rather than leave them up.
    engine::GameObject* seventh = engine::GameObject::Create("Seventh", UI("PanelRoot/PanelShop/CategoryBtns"));
    Shop().goShopCategoryBtns.push_back(seventh);
    Shop().SwitchCategory(seventh);
    EXPECT_FALSE(WeaponsShown());
}

TEST_F(ShopPanelTest, EveryEntryAsksForTheShopPosters) {
    // The poster group has to be in the list before the first entry.
    shoptest::Posters().m_SmartPosterSetDataList.push_back(rewards::SmartPosterSetData::Create(rewards::SmartPosterType::S3_Shop_Enter, "2", false));
    Enter();
    Enter();
    // The second entry happens with the shop already open and still asks again.
    EXPECT_EQ(Count("播放海报组S3_Shop_Enter"), 2);
}

TEST_F(ShopPanelTest, BuyGoodsPaysSpendsAndReports) {
    struct Case {
        const char* priceId;
        int price;
        int coins;
        int diamonds;
        bool bought;
        const char* failKey;
    };
    // The first two rows pay with exactly the price. The next two are one short while the other
    // currency would suffice, so neither stands in for the other. The last uses an id that is
    // neither coins nor diamonds: it is refused despite full balances, with the diamond text.
    const Case cases[] = {
        {"63002", 3000, 3000, 0, true, nullptr},
        {"63003", 200, 0, 200, true, nullptr},
        {"63002", 3000, 2999, 5000, false, "TIP_BUY_FAIL_COIN1"},
        {"63003", 200, 5000, 199, false, "TIP_BUY_FAIL_DIAMOND1"},
        {"63001", 10, 5000, 5000, false, "TIP_BUY_FAIL_DIAMOND1"},
    };
    ShortagePostersBought();
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.priceId) + " " + std::to_string(c.price));
        SetCoins(c.coins);
        SetDiamonds(c.diamonds);
        // Both dialogs may still show from the case before. Left open, they would make a purchase
        // look successful or supply an old text.
        Controller().equipDialog.Get()->GetGameObject()->SetActive(false);
        UI("ConfirmDialog")->SetActive(false);
        const auto weaponsBefore = Archive().WeaponDatas().Count();
        Shop().BuyGoods(c.priceId, c.price, EquipItemType::EquipWeapon, "1100301", 1);
        EXPECT_EQ(Shown("EquipDialog"), c.bought);
        if (c.bought) {
            const shop::EquipConfirmDialog& dialog = *Controller().equipDialog.Get();
            // The dialog carries the id of the new archive record, not the weapon's table id, so
            // the record is fetched first and its WeaponID compared.
            const auto weapon = Archive().GetWeaponDataArchiveById(dialog.WeaponId());
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->WeaponID, "1100301");
            EXPECT_EQ(dialog.CurEquipItemType(), EquipItemType::EquipWeapon);
            EXPECT_EQ(Text("EquipDialog/Content"), LocalizationUtility::GetValue4("TIP_BUY_CHECK_SUCC1"));
            // The sum serves both currencies because the price leaves exactly one of them: 3000 +
            // 0 - 3000 and 0 + 200 - 200 both give 0.
            EXPECT_EQ(Archive().Coin() + Archive().Diamond(), c.coins + c.diamonds - c.price);
        } else {
            EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4(c.failKey));
            EXPECT_EQ(Archive().Coin(), c.coins);
            EXPECT_EQ(Archive().Diamond(), c.diamonds);
            // A refusal must neither charge nor add a weapon record.
            EXPECT_EQ(Archive().WeaponDatas().Count(), weaponsBefore);
        }
    }
}

TEST_F(ShopPanelTest, BuyMercReportsBoughtOrShortage) {
    const auto merc = Helper().GetMercDataById("1001", core::OnMiss::Log);
    ASSERT_NE(merc, nullptr);
    // The test sets diamonds only, so it would prove nothing if this merc were sold for coins.
    ASSERT_EQ(merc->PriceType, "63003");
    ShortagePostersBought();
    Enter();
    SetDiamonds(merc->Price - 1);
    Shop().BuyMerc(*merc);
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_FAIL_DIAMOND1"));
    // Hides the shortage dialog, so the next text can only come from the second purchase.
    UI("ConfirmDialog")->SetActive(false);
    SetDiamonds(merc->Price);
    Shop().BuyMerc(*merc);
    EXPECT_EQ(ConfirmText(), LocalizationUtility::GetValue4("TIP_BUY_SUCC1"));
    EXPECT_EQ(Archive().Diamond(), 0);
}

TEST_F(ShopPanelTest, OnlyAllAndPayHistoryReloadTheWeapons) {
    Enter();
    struct Case {
        const char* name;
        std::function<void(core::GameHelper&)> raise;
        int loads;
    };
    // The three narrower purchase events must not load the list again; only the general one and a
    // changed pay history do, once each.
    const std::vector<Case> cases = {
        {"All", [](core::GameHelper& h) { h.OnBuySuccess(BuyType::All); }, 1},
        {"pay history", [](core::GameHelper& h) { h.OnUpdatePayHistory(); }, 1},
        {"WeaponBuy", [](core::GameHelper& h) { h.OnBuySuccess(BuyType::WeaponBuy); }, 0},
        {"MercBuy", [](core::GameHelper& h) { h.OnBuySuccess(BuyType::MercBuy); }, 0},
        {"SkinBuy", [](core::GameHelper& h) { h.OnBuySuccess(BuyType::SkinBuy); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entering has already logged a load, and each case must count only its own.
        D().GetLog().Clear();
        // The event is raised directly, without any purchase, so a load can only be the page's
        // answer to it.
        c.raise(Helper());
        EXPECT_EQ(WeaponLoads(), c.loads);
        EXPECT_FALSE(D().GetLog().Contains(engine::LogLevel::Warning, "Missing shop category"));
    }
}

TEST_F(ShopPanelTest, AMissingCategoryWarnsOnItsFirstSwitchOnly) {
    const std::string line = "Missing shop category ShopHotSell on goShopRoot!";
    Controller().ShowUiByType(frontend::GameUIType::Main);
    // Showing the main page switches no category, so the warning must not appear yet.
    EXPECT_EQ(Count(line), 0);
    Shop().SetSpecialToggle(0);
    Enter();
    Click(std::string(kButtons) + "BtnHotSell");
    Click(std::string(kButtons) + "BtnWeapon");
    // Going to the weapons in between makes the next press a real switch back and not a repeat of
    // the shown category.
    EXPECT_TRUE(WeaponsShown());
    Click(std::string(kButtons) + "BtnHotSell");
    EXPECT_FALSE(WeaponsShown());
    // The entry and two presses asked for the same category, yet the warning stands once.
    EXPECT_EQ(Count(line), 1);
}

}  // namespace
