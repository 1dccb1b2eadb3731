// The layout check over the shop's and the rewards' pages and dialogs: each opened as the menu
// opens it or by taps on the scene's own buttons, at three window shapes, in English and in
// Chinese. A failure lists every offender by its object's path and the rule it breaks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponFragmentData.h"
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
    return {kMain + "BtnShop",
            kShop + "ShopRoot/HotSell/WeaponItem/BtnBuy",
            kRoot + "EquipDialog/BtnEquipLater",
            kShop + "BtnBack",
            kMain + "BtnWareHouse",
            tap};
}

// Opens a page as the menu does, then taps on it.
layouttest::Opener MenuThenTaps(GameUIType type, std::vector<std::string> paths) {
    return [menu = ByMenu(type), taps = ByTaps(std::move(paths))](testsupport::GameDriver& d) {
        if (!menu(d)) return false;
        d.Step(3);
        return taps(d);
    };
}

// Opens, then asks that the dialog be on the screen: a tap that opens nothing fails the row.
layouttest::Opener Showing(std::string path, layouttest::Opener open) {
    return [path = std::move(path), open = std::move(open)](testsupport::GameDriver& d) {
        if (!open(d)) return false;
        d.Step(3);
        return d.IsShown(path);
    };
}

// A poster of the main page's senior pack button is on the screen.
bool OpenPoster(testsupport::GameDriver& d) {
    if (!ByTaps({kMain + "BtnList/BtnPaySenior"})(d)) return false;
    d.Step(3);
    for (rewards::SmartPosterItem* poster : d.GetWorld().FindAll<rewards::SmartPosterItem>())
        if (poster->GetGameObject()->ActiveInHierarchy()) return true;
    return false;
}

// A rifle's fragments, enough for the rifle, exchanged for it: the result dialog shows.
bool OpenFragmentExchange(testsupport::GameDriver& d) {
    const std::string rifle = "9011005";
    const auto row = d.Facade().GetWeaponFragmentDataById(rifle, core::OnMiss::Log);
    if (row == nullptr) return false;
    archive::PlayerArchive& archive = *d.Facade().PlayerArchive;
    archive.Add2SavePropData(rifle);
    archive.PropDatas().FindOrNull(rifle)->SetAmount(row->Amount);
    return ByTaps({kMain + "BtnWareHouse", kStore + "Tabs/TabFragment",
                   kStore + "WareHouseRoot/Fragments/Scroll/Grid/" + rifle + "/BtnExchange"})(d);
}

// Sweeps open on a level won with three stars.
bool OpenSweeps(testsupport::GameDriver& d) {
    const auto won = d.Facade().PlayerArchive->GetLevelDataArchive("81101", core::OnMiss::Log);
    if (won == nullptr) return false;
    won->MaxStar = 3;
    return ByTaps({kMain + "BtnBattle", kRoot + "PanelRoot/PanelLevelSelect/BtnRake"})(d);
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
        {"DialogDaily", Showing(kRoot + "PanelRoot/DialogDaily", ByTaps({kMain + "BtnDaily"}))},
        // The main page hides its free-diamond button; the dialog is opened as that button would.
        {"DialogFreeDiamond",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = layouttest::Menu(d);
             rewards::PanelFreeDiamond* page = menu != nullptr ? menu->panelFreeDiamond.Get() : nullptr;
             if (page == nullptr) return false;
             page->EnterShow();
             return true;
         }},
        {"WeaponShopDialog", Showing(kShop + "ShopRoot/HotSell/WeaponDetail",
                                     ByTaps({kMain + "BtnShop", kShop + "ShopRoot/HotSell/WeaponItem/BtnDetail"}))},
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
        {"DialogGunStatus",
         Showing(kRoot + "PanelRoot/DialogGunStatus", ByTaps({kMain + "BtnWareHouse", kFirstWeapon + "BtnEnhance"}))},
        {"SellWeaponDialog", Showing(kRoot + "SellWeaponDialog", ByTaps(BuyTheHotDealThen(kBoughtWeapon + "BtnSell")))},
        {"WeaponEquipHandDialog",
         Showing(kRoot + "WeaponEquipHandDialog", ByTaps(BuyTheHotDealThen(kBoughtWeapon + "BtnEquip")))},
        {"FragmentExhangeDailog", Showing(kStore + "WareHouseRoot/Fragments/FragmentResult", OpenFragmentExchange)},
        {"HeroWeaponDialog", Showing(kRoot + "HeroWeaponDialog", ByTaps({kMain + "BtnHeroWeapon"}))},
        {"RebateDialog", Showing(kRoot + "RebateDialog", ByTaps({kMain + "BtnList/BtnRebate"}))},
        {"RewardDialog", Showing(kRoot + "PanelRoot/PanelLottery/RewardDialog",
                                 ByTaps({kMain + "BtnLottery", kRoot + "PanelRoot/PanelLottery/BtnSingle"}))},
        {"LevelRakeDialog", Showing(kRoot + "PanelRoot/PanelLevelSelect/RakeDialog", OpenSweeps)},
        {"EquipUpDialog",
         Showing(kRoot + "PanelRoot/PanelCharInfo/CharInfoRoot/EquipUpDialog",
                 ByTaps({kMain + "BtnCharInfo", kRoot + "PanelRoot/PanelCharInfo/CharInfoRoot/InfoEquips/Slot1"}))},
        {"DialogDungeonReward",
         Showing(kRoot + "PanelRoot/DialogDungeonReward",
                 MenuThenTaps(GameUIType::DungeonSelect, {kRoot + "PanelRoot/PanelDungeonSelect/BtnReward"}))},
        {"MercDetailDialog",
         Showing(kRoot + "PanelRoot/MercDetailDialog",
                 MenuThenTaps(GameUIType::Shop, {kShop + "CategoryBtns/BtnMerc",
                                                 kShop + "ShopRoot/Mercs/Scroll/Grid/100101/BtnDetail"}))},
        {"DialogRedeem", Showing(kRoot + "PanelRoot/DialogRedeem",
                                 ByTaps({kMain + "BtnOption", kRoot + "PanelRoot/PanelOption/BtnRedeem"}))},
        {"PosterTemplate", OpenPoster},
    };
    return pages;
}
const layouttest::RegisteredTable kRegistered(Pages);

class ShopRewardsLayout : public testing::TestWithParam<layouttest::Case> {};

TEST_P(ShopRewardsLayout, FitsAtEveryWindowShape) { layouttest::ExpectFits(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pages, ShopRewardsLayout, testing::ValuesIn(layouttest::CasesOf(Pages())), layouttest::CaseName);

}  // namespace
