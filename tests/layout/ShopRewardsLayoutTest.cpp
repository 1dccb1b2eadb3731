// The layout check over the shop's and the rewards' pages and dialogs: each opened as the menu
// opens it or by taps on the scene's own buttons, at three window shapes, in English and in
// Chinese. A failure lists every offender by its object's path and the rule it breaks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Font.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/PanelFreeDiamond.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/shop/ConfirmPayDialog.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/GameDriver.h"

namespace {

using frontend::GameUIType;
using layouttest::ByMenu;
using layouttest::ByTaps;
using layouttest::Lang;
using layouttest::Page;

const std::string kRoot = "UI Root/Prefab_LoginScene_UI_Root/";
const std::string kMain = kRoot + "PanelRoot/PanelMain/";
const std::string kShop = kRoot + "PanelRoot/PanelShop/";
const std::string kStore = kRoot + "PanelRoot/PanelWarehouse/";
// The hot deal's rifle, bought and left unequipped, so it can be sold or equipped.
const std::string kBoughtWeapon = kStore + "WareHouseRoot/Weapons/Scroll/Grid/1100501/";
const std::string kFirstWeapon = kStore + "WareHouseRoot/Weapons/Scroll/Grid/1100301/";

std::vector<std::string> BuyTheHotDealThen(const std::string& tap) {
    return {kMain + "BtnShop", kShop + "ShopRoot/HotSell/WeaponItem/BtnBuy", kRoot + "EquipDialog/BtnEquipLater",
            kShop + "BtnBack", kMain + "BtnWareHouse", tap};
}

// Opens a page as the menu does, then taps on it.
layouttest::Opener MenuThenTaps(GameUIType type, std::vector<std::string> paths) {
    return [menu = ByMenu(type), taps = ByTaps(std::move(paths))](testsupport::GameDriver& d) {
        if (!menu(d)) return false;
        d.Step(3);
        return taps(d);
    };
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"PanelShop", ByMenu(GameUIType::Shop)},
        {"PanelWareHouse", ByMenu(GameUIType::Warehouse)},
        {"PanelBuyDiamond", ByMenu(GameUIType::BuyDiamond)},
        {"PanelLottery", ByMenu(GameUIType::Lottery)},
        {"PanelVip", ByMenu(GameUIType::Vip)},
        {"PanelTask", ByMenu(GameUIType::Task)},
        {"PanelRanking", ByMenu(GameUIType::Leaderboard)},
        {"PanelDungeonSelect", ByMenu(GameUIType::DungeonSelect)},
        {"DialogDaily", ByTaps({kMain + "BtnDaily"})},
        // The main page hides its free-diamond button; the dialog is opened as that button would.
        {"DialogFreeDiamond",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = layouttest::Menu(d);
             rewards::PanelFreeDiamond* page = menu != nullptr ? menu->panelFreeDiamond.Get() : nullptr;
             if (page == nullptr) return false;
             page->EnterShow();
             return true;
         }},
        {"WeaponShopDialog", ByTaps({kMain + "BtnShop", kShop + "ShopRoot/HotSell/WeaponItem/BtnDetail"})},
        // Nothing in the menu opens it yet: its owner sets the offer and shows it.
        {"ConfirmPayDialog",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = layouttest::Menu(d);
             shop::ConfirmPayDialog* dialog = menu != nullptr ? menu->confirmPayDialog.Get() : nullptr;
             if (dialog == nullptr) return false;
             dialog->payID = "2001";
             dialog->GetGameObject()->SetActive(true);
             return true;
         }},
        {"DialogGunStatus", ByTaps({kMain + "BtnWareHouse", kFirstWeapon + "BtnEnhance"})},
        {"SellWeaponDialog", ByTaps(BuyTheHotDealThen(kBoughtWeapon + "BtnSell"))},
        {"WeaponEquipHandDialog", ByTaps(BuyTheHotDealThen(kBoughtWeapon + "BtnEquip"))},
        {"FragmentExhangeDailog", ByTaps({kMain + "BtnWareHouse", kStore + "Tabs/TabFragment"})},
        {"HeroWeaponDialog", ByTaps({kMain + "BtnHeroWeapon"})},
        {"RebateDialog", ByTaps({kMain + "BtnList/BtnRebate"})},
        {"RewardDialog", ByTaps({kMain + "BtnLottery", kRoot + "PanelRoot/PanelLottery/BtnSingle"})},
        {"LevelRakeDialog", ByTaps({kMain + "BtnBattle", kRoot + "PanelRoot/PanelLevelSelect/BtnRake"})},
        {"DialogDungeonReward", MenuThenTaps(GameUIType::DungeonSelect, {kRoot + "PanelRoot/PanelDungeonSelect/BtnReward"})},
        {"DialogRedeem", ByTaps({kMain + "BtnOption", kRoot + "PanelRoot/PanelOption/BtnRedeem"})},
        {"PosterTemplate", ByTaps({kMain + "BtnPoster"})},
    };
    return pages;
}
const layouttest::RegisteredTable kRegistered(Pages);

struct Param {
    std::size_t page;
    Lang lang;
};

void PrintTo(const Param& p, std::ostream* os) { *os << Pages()[p.page].name << (p.lang == Lang::English ? " in English" : " in Chinese"); }

std::string ParamName(const testing::TestParamInfo<Param>& info) {
    return std::string(Pages()[info.param.page].name) + (info.param.lang == Lang::English ? "_English" : "_Chinese");
}

class ShopRewardsLayout : public testing::TestWithParam<Param> {};

TEST_P(ShopRewardsLayout, FitsAtEveryWindowShape) {
    ASSERT_NE(engine::text::Font::Shared().Path().find("wqy-microhei"), std::string::npos)
        << "the layout check needs fonts-wqy-microhei, found " << engine::text::Font::Shared().Path();
    const Page& page = Pages()[GetParam().page];
    const layouttest::Result result = layouttest::CheckPage(page, GetParam().lang);
    EXPECT_EQ(result.offences, 0) << page.name << ":\n" << result.report;
}

std::vector<Param> AllParams() {
    std::vector<Param> out;
    for (std::size_t i = 0; i < Pages().size(); ++i)
        for (Lang lang : {Lang::English, Lang::Chinese}) out.push_back({i, lang});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, ShopRewardsLayout, testing::ValuesIn(AllParams()), ParamName);

}  // namespace
