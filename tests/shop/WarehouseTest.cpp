// The warehouse: what each page lists and in which order, the change events, the type buttons,
// the fragment badge, selling, the hand choice, the fragment exchange, wearing skins and the
// equip offer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/EquipConfirmDialog.h"
#include "src/shop/FragmentGridItem.h"
#include "src/shop/GridItemMerc.h"
#include "src/archive/MercDataArchive.h"
#include "src/shop/PanelGunStatus.h"
#include "src/shop/PanelWareHouse.h"
#include "src/shop/SellWeaponDialog.h"
#include "src/shop/WareHouseFragment.h"
#include "src/shop/WareHouseWeapon.h"
#include "src/shop/WeaponEquipHandDialog.h"
#include "src/shop/WeaponUpDialog.h"
#include "src/shop/WareHouseSkin.h"
#include "src/core/LocalizationUtility.h"
#include "tests/shop/ShopFixture.h"

namespace {

using core::RoleOpType;
using Ids = std::vector<std::string>;

// These constants are built from one another, so each must stay below the ones it uses: globals in
// one source file are initialised in the order they are written.
const std::string kPanel = "PanelRoot/PanelWarehouse";
const std::string kPages = kPanel + "/WareHouseRoot";
const std::string kWeaponGrid = kPages + "/Weapons/Scroll/Grid";
const std::string kTypeBtns = kPages + "/Weapons/TypeBtns/";
const std::string kFragmentGrid = kPages + "/Fragments/Scroll/Grid";
const std::string kPropGrid = kPages + "/Props/Scroll/Grid";
const std::string kPartGrid = kPages + "/Parts/Scroll/Grid";
const std::string kBadge = kPanel + "/Tabs/TabFragment/New";
const std::string kResult = kPages + "/Fragments/FragmentResult";

// Fragments of the sample table: a rifle (30 for one), a gatling (50) and a grenade (20).
const std::string kRifleFragment = "9011005";
const std::string kGatlingFragment = "9060101";
const std::string kGrenadeFragment = "9031001";

// The table-driven tests below call TearDown and SetUp themselves between cases, so neither a
// pointer into the archive nor a UI object taken in one case may be used in the next.
class WarehouseTest : public shoptest::ShopFixture {
public:
    // Dereferences without a check, so the panel must already be registered with the controller.
    // Tests also call this without Enter to reach a panel that was never shown.
    shop::PanelWareHouse& Panel() { return *Controller().panelWarehouse.Get(); }
    // Shows the warehouse and lets the cells it made start.
    void Enter() {
        Open(frontend::GameUIType::Warehouse);
        D().Step();
    }
    // The ids of a grid's shown cells in the grid's order.
    Ids Listed(const std::string& grid) {
        // Cells are named after the item's table id, not its SeqID. Two copies of one weapon
        // therefore appear here as two equal strings, and a path such as grid/id cannot tell them
        // apart.
        Ids ids;
        for (engine::Transform* cell : UI(grid)->GetComponent<engine::ui::Grid>()->GetChildList())
            ids.push_back(cell->GetGameObject()->GetName());
        return ids;
    }
    // A spare weapon, unequipped; its SeqID.
    std::string Grant(const std::string& starId, int level = 1) { return Archive().AddWeapon(starId, 1, level); }
    // Sets a prop's amount as a reward would (the row becomes flagged once above 0).
    void Hold(const std::string& id, int amount) {
        // Called first so that the row exists: the next line dereferences the result of
        // FindOrNull. SetAmount raises no change event, which lets tests alter the archive behind
        // the panel's back.
        Archive().Add2SavePropData(id);
        Archive().PropDatas().FindOrNull(id)->SetAmount(amount);
    }
    // An unflagged row of that amount.
    void HoldUnflagged(const std::string& id, int amount) {
        // The flag has to be cleared after Hold, because setting an amount above 0 would switch it
        // on again.
        Hold(id, amount);
        Archive().PropDatas().FindOrNull(id)->ShowInWarehouse = false;
    }
    // Reads the amount through the same call that Hold uses to create a row, so asking for an id
    // that is not in the archive may add one.
    int Held(const std::string& id) { return Archive().Add2SavePropData(id); }
    // The number of fragments one exchange costs, taken from the table, not the number held. The
    // id must exist in the table, since the result is dereferenced unchecked.
    int FragmentAmount(const std::string& id) {
        return Helper().GetWeaponFragmentDataById(id, core::OnMiss::Log)->Amount;
    }
};

// --- listing ---

TEST_F(WarehouseTest, WhatEachPageListsAndInWhichOrder) {
    // `before` runs ahead of Enter, so the page's very first fill already sees its changes and no
    // change event has to be raised.
    struct Case {
        const char* name;
        std::function<void(WarehouseTest&)> before;
        std::string grid;
        std::string button;  // a weapon type button pressed after entering, or empty
        Ids listed;
    };
    const std::vector<Case> cases = {
        // The default archive's grenade and rocket launcher are never listed.
        {"default weapons", [](WarehouseTest&) {}, kWeaponGrid, "", {"2100801", "1100301"}},
        {"hidden weapon left out",
         [](WarehouseTest& t) {
             // The flag is set on the archive's own record. Without it this weapon would be listed
             // as a third cell, as it is in the rifle case below.
             const std::string seq = t.Grant("1100501");
             t.Archive().GetWeaponDataArchiveById(seq)->IsHdieWeapon = true;
         },
         kWeaponGrid, "", {"2100801", "1100301"}},
        {"rifles only", [](WarehouseTest& t) { t.Grant("2100801"); t.Grant("1100501"); }, kWeaponGrid, "BtnRifle",
         {"1100501", "1100301"}},
        {"fourth button is Scatter", [](WarehouseTest& t) { t.Grant("7010101"); t.Grant("6010101"); }, kWeaponGrid,
         "BtnScatter", {"7010101"}},
        {"fifth button is Gatling", [](WarehouseTest& t) { t.Grant("7010101"); t.Grant("6010101"); }, kWeaponGrid,
         "BtnGatling", {"6010101"}},
        // Same base: the higher level first, then at equal level the higher star.
        {"level then star", [](WarehouseTest& t) { t.Grant("7010101", 1); t.Grant("7010102", 1); t.Grant("7010101", 5); },
         kWeaponGrid, "BtnScatter", {"7010101", "7010102", "7010101"}},
        // Listed at 0 owned; unflagged never; grenade fragments left out.
        {"fragments",
         [](WarehouseTest& t) {
             t.Hold(kRifleFragment, 3);
             // Two steps are needed to get a listed row at 0: the 1 flags the row, and lowering it
             // to 0 leaves the flag on. Holding 0 straight away would never have flagged it.
             t.Hold(kGatlingFragment, 1);
             t.Hold(kGatlingFragment, 0);
             t.Hold(kGrenadeFragment, 40);
             t.HoldUnflagged("9021003", 10);
         },
         kFragmentGrid, "", {"9011005", "9060101"}},
        {"fragments by amount", [](WarehouseTest& t) { t.Hold(kRifleFragment, 3); t.Hold(kGatlingFragment, 9); },
         kFragmentGrid, "", {"9060101", "9011005"}},
        {"items of kinds 1 and 2 by id",
         [](WarehouseTest& t) {
             // Granted out of id order to show that the page sorts. 65101 belongs to the parts
             // page and 62002 is unflagged, so both must be missing; 61001, 61002 and 62001 are in
             // the list without being granted here.
             t.Hold("66101", 2);
             t.Hold("62003", 1);
             t.Hold("65101", 4);
             t.HoldUnflagged("62002", 5);
         },
         kPropGrid, "", {"61001", "61002", "62001", "62003", "66101"}},
        {"parts and materials of kinds 4 and 5 by id",
         [](WarehouseTest& t) {
             // The higher id goes in first, so a list in insertion order would fail. 62001 is an
             // item of the other page and must not turn up here.
             t.Hold("65101", 4);
             t.Hold("64101", 1);
             t.Hold("62001", 1);
             t.HoldUnflagged("64102", 3);
         },
         kPartGrid, "", {"64101", "65101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp once per test, not once per loop pass. Rebuilding here stops the
        // grants of one case from showing up in the list of the next, and it also replaces the
        // state made for the first pass.
        TearDown();
        SetUp();
        c.before(*this);
        Enter();
        // With no button named, the list is checked just as entering the warehouse left it.
        if (!c.button.empty()) Click(kTypeBtns + c.button);
        EXPECT_EQ(Listed(c.grid), c.listed);
    }
}

TEST_F(WarehouseTest, MercenariesByTypeAndPower) {
    const std::string grid = kPages + "/Mercs/Scroll/Grid";
    const std::string buttons = kPages + "/Mercs/TypeBtns/";
    // 100301 gets the highest level, 9, and still has to come last: power at level 1 is compared
    // first, and the level matters only between equals such as the two 100101, where 5 goes before
    // 1.
    Archive().AddMerc("100301", 1, 9);
    Archive().AddMerc("100101", 1, 1);
    Archive().AddMerc("100201", 1, 1);
    Archive().AddMerc("100101", 1, 5);
    Enter();
    // Power at level 1 first (1002 > 1001 > 1003), then power at the level.
    const Ids all = {"100201", "100101", "100101", "100301"};
    // Read before the mercenary tab has been opened, so entering the warehouse must fill this page
    // as well.
    EXPECT_EQ(Listed(grid), all);
    // Both 100101 cells have the same name, so the cell is taken by its index in the grid and told
    // apart by its level.
    const auto* first1001 = UI(grid)->GetComponent<engine::ui::Grid>()->GetChildList()[1]->GetGameObject()->GetComponent<shop::GridItemMerc>();
    EXPECT_EQ(first1001->dataArchive->Level, 5);
    // A mercenary bought meanwhile waits for the next type change.
    Archive().AddMerc("100202", 1, 1);
    // The event is delivered, yet the new 100202 must not appear. The page picks it up below, when
    // a type button rebuilds the list.
    Panel().HandleRoleOpChange(RoleOpType::MercAddRemove);
    EXPECT_EQ(Listed(grid), all);
    Click(kPanel + "/Tabs/TabMerc");
    Click(buttons + "BtnRifle");
    EXPECT_EQ(Listed(grid), (Ids{"100101", "100101", "100301"}));
    // Equal power at level 1 and at the level: the higher star first.
    Click(buttons + "BtnSnipe");
    EXPECT_EQ(Listed(grid), (Ids{"100202", "100201"}));
    Click(buttons + "BtnGatling");
    // A type with no mercenaries gives an empty list; the cells of the type shown before must not
    // linger.
    EXPECT_EQ(Listed(grid), Ids{});
    // The cells only show; selecting belongs to the mercenary selection.
    Click(buttons + "BtnAll");
    // Asserted first because a missing cell would also make the next check pass, and that check is
    // about the button alone.
    ASSERT_TRUE(Shown(grid + "/100201"));
    EXPECT_FALSE(Shown(grid + "/100201/BtnSelect"));
}

TEST_F(WarehouseTest, WeaponsCarriedByNoFieldedMercenaryAreReleasedBeforeListing) {
    const std::string seq = Grant("1100501");
    auto weapon = Archive().GetWeaponDataArchiveById(seq);
    // Marks the weapon as carried although this test fields no mercenary. Entering has to clear
    // the mark on this same record, or the weapon would count as equipped and its cell would offer
    // no sell button.
    weapon->Equip = true;
    weapon->EquipNo = archive::EquipNoType::OnMerc;
    Enter();
    EXPECT_FALSE(weapon->Equip);
    EXPECT_TRUE(Shown(kWeaponGrid + "/1100501/BtnSell"));
}

TEST_F(WarehouseTest, AnEmptyDictionaryHidesTheCellsOfTheEarlierFill) {
    Hold("64101", 1);
    Enter();
    ASSERT_EQ(Listed(kPartGrid), (Ids{"64101"}));
    // Empties the whole dictionary rather than one row, so the reload has nothing to go through
    // and must still hide the cell made by the first fill.
    Archive().PropDatas().Clear();
    Panel().HandleRoleOpChange(RoleOpType::PartAddRemove);
    EXPECT_EQ(Listed(kPartGrid), Ids{});
    // Checked apart from the list: the old cell must really be hidden, not just left out of the
    // grid's order.
    EXPECT_FALSE(Shown(kPartGrid + "/64101"));
}

TEST_F(WarehouseTest, PagesNeverShownIgnoreEveryChange) {
    Grant("1100501");
    // Casts 0 to 12, thirteen values, as many as the event table below has rows. A new change type
    // needs the bound raised. Enter is not called, so the pages have never been filled and must
    // stay empty although the archive holds weapons.
    for (int t = 0; t <= 12; ++t) Panel().HandleRoleOpChange(static_cast<RoleOpType>(t));
    EXPECT_TRUE(Panel().WeaponPage()->List().GetItems().empty());
    EXPECT_TRUE(Panel().FragmentPage()->List().GetItems().empty());
}

// Each change type loads (re-lists) or redraws (relabels) which pages, and refreshes the badge.
TEST_F(WarehouseTest, ChangeEventsLoadOrRedrawTheirPages) {
    // "Loaded" means that a new record shows up as a cell, "redrawn" that an existing cell shows
    // its new amount or level. In the table each load comes with a redraw, while a redraw can come
    // alone, as with WeaponEquip.
    struct Case {
        RoleOpType type;
        bool weaponsLoaded, weaponsRedrawn, fragmentsLoaded, fragmentsRedrawn, propsLoaded, propsRedrawn, partsLoaded,
            partsRedrawn, badge;
    };
    const std::vector<Case> cases = {
        {RoleOpType::All, true, true, true, true, true, true, true, true, true},
        {RoleOpType::WeaponAddRemove, true, true, false, false, false, false, false, false, false},
        {RoleOpType::WeaponEquip, false, true, false, false, false, false, false, false, false},
        {RoleOpType::SkinAddRemove, false, false, false, false, false, false, false, false, false},
        {RoleOpType::SkinEquip, false, false, false, false, false, false, false, false, false},
        {RoleOpType::MercAddRemove, false, false, false, false, false, false, false, false, false},
        {RoleOpType::MercEquip, false, false, false, false, false, false, false, false, false},
        {RoleOpType::FragmentAddRemove, false, false, true, true, false, false, false, false, true},
        {RoleOpType::FragmentAmountChange, false, false, false, true, false, false, false, false, true},
        {RoleOpType::PropAddRemove, false, false, false, false, true, true, false, false, false},
        {RoleOpType::PropAmountChange, false, false, false, false, false, true, false, false, false},
        {RoleOpType::PartAddRemove, false, false, false, false, false, false, true, true, false},
        {RoleOpType::PartAmountChange, false, false, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TearDown();
        SetUp();
        // One fragment and one part are held before entering so that each page has a cell whose
        // label can go out of date.
        Hold(kRifleFragment, 1);
        Hold("64101", 1);
        Enter();
        // Taken from the page instead of written as a number, because the default archive already
        // puts some items there.
        const std::size_t props = Listed(kPropGrid).size();
        // Silent changes: one new record per page and one new amount per listed cell.
        Grant("1100501");
        // SeqID "1" is the default weapon 1100301, whose name label is checked below for the new
        // level.
        Archive().GetWeaponDataArchiveById("1")->Level = 7;
        Hold(kGatlingFragment, 2);
        // Raises the rifle fragment from 1 to its full price. From here on the badge is due in
        // every case, so where it stays dark, the event did not refresh it.
        Hold(kRifleFragment, FragmentAmount(kRifleFragment));
        Hold("62002", 1);
        Hold("61001", 9);
        Hold("65101", 1);
        Hold("64101", 6);
        Panel().HandleRoleOpChange(c.type);
        // Each check compares what is seen with the flag, so it fails both when an expected update
        // is missing and when an unexpected one happens. Here the two default weapons plus the
        // granted rifle make 3 once the page has reloaded.
        EXPECT_EQ(Listed(kWeaponGrid).size() == 3, c.weaponsLoaded);
        EXPECT_EQ(Text(kWeaponGrid + "/1100301/Name").find("Lv.7") != std::string::npos, c.weaponsRedrawn);
        EXPECT_EQ(Listed(kFragmentGrid).size() == 2, c.fragmentsLoaded);
        EXPECT_EQ(Text(kFragmentGrid + "/" + kRifleFragment + "/Fragment") == "30/30", c.fragmentsRedrawn);
        EXPECT_EQ(Listed(kPropGrid).size() == props + 1, c.propsLoaded);
        EXPECT_EQ(Text(kPropGrid + "/61001/Amount") == "9", c.propsRedrawn);
        EXPECT_EQ(Listed(kPartGrid).size() == 2, c.partsLoaded);
        EXPECT_EQ(Text(kPartGrid + "/64101/Amount") == "6", c.partsRedrawn);
        EXPECT_EQ(Shown(kBadge), c.badge);
    }
}

// Pressing the selected button must do nothing at all: the scroll position and the out-of-date
// list both have to survive it.
TEST_F(WarehouseTest, TheSelectedTypePressedAgainNeitherReloadsNorScrolls) {
    Grant("1100501");
    Enter();
    engine::Transform* content = UI(kPages + "/Weapons/Scroll")->GetTransform();
    const engine::Vec3 start = content->GetLocalPosition();
    const engine::Vec3 moved{start.x, start.y + 120, start.z};
    // Moves the content away from its start so that a reset would be noticed.
    content->SetLocalPosition(moved);
    Grant("1100501");
    Click(kTypeBtns + "BtnAll");
    EXPECT_EQ(content->GetLocalPosition(), moved);
    // The archive now holds four listable weapons, the two defaults and two granted rifles. Still
    // seeing 3 proves that the list was not rebuilt.
    EXPECT_EQ(Listed(kWeaponGrid).size(), 3u);
    Click(kTypeBtns + "BtnRifle");
    // A different type does reload and puts the content back to the top.
    EXPECT_EQ(content->GetLocalPosition(), start);
    EXPECT_EQ(Listed(kWeaponGrid).size(), 3u);  // two granted rifles and the default one
}

// --- the badge ---

TEST_F(WarehouseTest, TheBadgeLightsAtExactlyTheAmountGrenadesIncluded) {
    // The shortfall is subtracted from the table's own amount, so the cases stay on the edge if
    // the table changes. With a price of 30, a shortfall of 1 holds 29 and must stay dark, while 0
    // holds 30 and must light.
    struct Case {
        const char* name;
        std::string fragment;
        int lessThanAmount;
        bool lit;
    };
    const std::vector<Case> cases = {
        {"rifle one short", kRifleFragment, 1, false},
        {"rifle exactly", kRifleFragment, 0, true},
        {"grenade exactly, though not listed", kGrenadeFragment, 0, true},
        {"grenade one short", kGrenadeFragment, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Hold(c.fragment, FragmentAmount(c.fragment) - c.lessThanAmount);
        // Asked before the panel is shown: the static check works from the archive and needs no
        // page.
        EXPECT_EQ(shop::WareHouseFragment::IsExchangeEnable(), c.lit);
        Enter();
        // Hold raises no event, so the refresh of the badge is triggered by hand.
        Panel().HandleRoleOpChange(RoleOpType::FragmentAmountChange);
        EXPECT_EQ(Shown(kBadge), c.lit);
    }
}

TEST_F(WarehouseTest, AFragmentWhoseWeaponIsMissingNeverLightsTheBadge) {
    // 100 is well above the price of 30, so the amount cannot be what keeps the badge dark; that
    // leaves the unknown weapon id set on the next line.
    Hold(kRifleFragment, 100);
    Helper().GetWeaponFragmentDataById(kRifleFragment, core::OnMiss::Log)->WeaponID = "1999999";
    EXPECT_FALSE(shop::WareHouseFragment::IsExchangeEnable());
}

TEST_F(WarehouseTest, TheMainMenuBadgeFollowsTheExchange) {
    // Adds the amount through the helper instead of Hold. The warehouse is not opened in this
    // test, so the main menu's badge must not depend on its pages having been filled.
    Helper().AddPropAmount(kRifleFragment, FragmentAmount(kRifleFragment), core::ObtainMethodType2::FragmentExchange);
    Controller().ShowUiByType(frontend::GameUIType::Main);
    D().Step();
    EXPECT_TRUE(Shown("PanelRoot/PanelMain/BtnWareHouse/New"));
}

// --- selling ---

TEST(SellPrice, RankAndLevel) {
    struct Case {
        int rank, level, price;
    };
    // All five prices fit level x (50 + 50 x rank), with rank 0 priced like rank 1. For example,
    // rank 2 at level 3 gives 3 x 150 = 450, and rank 0 at level 4 gives 4 x 100 = 400.
    for (const Case& c : {Case{1, 1, 100}, Case{5, 10, 3000}, Case{2, 3, 450}, Case{3, 2, 400}, Case{0, 4, 400}}) {
        SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.level));
        EXPECT_EQ(shop::SellWeaponDialog::SellPrice(c.rank, c.level), c.price);
    }
}

TEST_F(WarehouseTest, FromTheMainMenuASoldWeaponTurnsIntoCoins) {
    const std::string seq = Grant("1100501", 3);
    const int rank = Helper().GetWeaponStarData("1100501", core::OnMiss::Log)->WeaponBaseData->Rank;
    // Uses the same function as the dialog, so this test covers showing and paying the price; the
    // numbers themselves are covered by the test above.
    const int price = shop::SellWeaponDialog::SellPrice(rank, 3);
    const int coins = Archive().Coin();
    Click("PanelRoot/PanelMain/BtnWareHouse");
    D().Step();
    ASSERT_TRUE(Shown(kWeaponGrid + "/1100501"));
    Click(kWeaponGrid + "/1100501/BtnSell");
    ASSERT_TRUE(Shown("SellWeaponDialog"));
    EXPECT_EQ(Text("SellWeaponDialog/Price"), std::to_string(price));
    Click("SellWeaponDialog/BtnOk");
    EXPECT_FALSE(Shown("SellWeaponDialog"));
    EXPECT_EQ(Archive().Coin(), coins + price);
    EXPECT_EQ(Archive().GetWeaponDataArchiveById(seq), nullptr);
    // No event is raised by hand here, so the sale itself has to make the open page reload.
    EXPECT_EQ(Listed(kWeaponGrid), (Ids{"2100801", "1100301"}));
}

TEST_F(WarehouseTest, OnlyAnOwnedUnequippedWeaponIsSold) {
    struct Case {
        const char* name;
        std::function<std::string(WarehouseTest&)> weapon;  // the SeqID shown
        const char* button;
        bool sold;
    };
    // "1" is a default weapon that is equipped, and "999" is a SeqID with no weapon behind it. For
    // both, OK closes the dialog but must neither pay nor remove anything.
    const std::vector<Case> cases = {
        {"closed", [](WarehouseTest& t) { return t.Grant("1100501"); }, "SellWeaponDialog/BtnClose", false},
        {"cancelled", [](WarehouseTest& t) { return t.Grant("1100501"); }, "SellWeaponDialog/BtnCancel", false},
        {"equipped", [](WarehouseTest&) { return std::string("1"); }, "SellWeaponDialog/BtnOk", false},
        {"stale", [](WarehouseTest&) { return std::string("999"); }, "SellWeaponDialog/BtnOk", false},
        {"sold", [](WarehouseTest& t) { return t.Grant("1100501"); }, "SellWeaponDialog/BtnOk", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string seq = c.weapon(*this);
        const int coins = Archive().Coin();
        const auto weapons = Archive().WeaponDatas().Count();
        Controller().ShowSellWeaponDialog(seq);
        D().Step();
        Click(c.button);
        EXPECT_FALSE(Shown("SellWeaponDialog"));
        // Compares the direction alone; the exact sum is checked in the test before this one.
        EXPECT_EQ(Archive().Coin() > coins, c.sold);
        EXPECT_EQ(Archive().WeaponDatas().Count(), c.sold ? weapons - 1 : weapons);
    }
}

TEST_F(WarehouseTest, ADoublePressSellsOnce) {
    const std::string seq = Grant("1100501");
    Controller().ShowSellWeaponDialog(seq);
    D().Step();
    Click("SellWeaponDialog/BtnOk");
    // Read after the first sale, so only a second payment could change it.
    const int coins = Archive().Coin();
    // Shows the object again without going through ShowSellWeaponDialog. The dialog thus keeps
    // whatever state the first sale left it in, as it would for a second press arriving late.
    Controller().sellWeaponDialog.Get()->GetGameObject()->SetActive(true);
    D().Step();
    Click("SellWeaponDialog/BtnOk");
    EXPECT_EQ(Archive().Coin(), coins);
}

// --- hands and enhancing ---

TEST_F(WarehouseTest, TheHandButtonsFillTheShownOrTheOtherSlot) {
    struct Case {
        int showWeapon;
        const char* button;
        bool slot1;
    };
    // The main hand is the slot that ShowWeapon names and the assist hand is the other one. With
    // ShowWeapon 2, the main button fills slot 2 and the assist button fills slot 1.
    const std::vector<Case> cases = {
        {1, "BtnMainHand", true}, {1, "BtnAssistHand", false}, {2, "BtnMainHand", false}, {2, "BtnAssistHand", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.showWeapon) + c.button);
        TearDown();
        SetUp();
        Archive().RoleData()->ShowWeapon = c.showWeapon;
        const std::string seq = Grant("1100501");
        int equipEvents = 0;
        int infoEvents = 0;
        // Adding the comparison counts 1 for a match and 0 for other types. The handlers hold both
        // counters by reference, so they may run only during the pass that declares them.
        Helper().RoleOpTypeChangedEvent.Add(*UI(kPanel), [&](RoleOpType t) { equipEvents += t == RoleOpType::WeaponEquip; });
        Helper().OnPlayerInfoChanged.Add(*UI(kPanel), [&]() { ++infoEvents; });
        Enter();
        Click(kWeaponGrid + "/1100501/BtnEquip");
        ASSERT_TRUE(Shown("WeaponEquipHandDialog"));
        Click(std::string("WeaponEquipHandDialog/") + c.button);
        EXPECT_FALSE(Shown("WeaponEquipHandDialog"));
        EXPECT_EQ(c.slot1 ? Archive().WeaponSeqID1() : Archive().WeaponSeqID2(), seq);
        // Exactly one of each: a missing event would leave listeners out of date, and a second
        // would make them do their work twice.
        EXPECT_EQ(equipEvents, 1);
        EXPECT_EQ(infoEvents, 1);
        // The sell button goes without another Enter, so equipping must redraw the open page.
        EXPECT_FALSE(Shown(kWeaponGrid + "/1100501/BtnSell"));
    }
}

TEST_F(WarehouseTest, ClosingTheHandDialogEquipsNothing) {
    const std::string seq = Grant("1100501");
    Enter();
    Click(kWeaponGrid + "/1100501/BtnEquip");
    Click("WeaponEquipHandDialog/BtnClose");
    EXPECT_FALSE(Shown("WeaponEquipHandDialog"));
    // Both slots are checked because the dialog could have filled either, depending on ShowWeapon.
    EXPECT_NE(Archive().WeaponSeqID1(), seq);
    EXPECT_NE(Archive().WeaponSeqID2(), seq);
}

TEST_F(WarehouseTest, EnhanceOpensTheGunStatusOnThatWeapon) {
    Enter();
    Click(kWeaponGrid + "/2100801/BtnEnhance");
    EXPECT_TRUE(Shown("PanelRoot/DialogGunStatus"));
    const auto* up = UI("PanelRoot/DialogGunStatus/WeaponUp")->GetComponent<shop::WeaponUpDialog>();
    // Asserted because the next line dereferences it. SeqID "2" is the default 2100801, so the
    // panel must open on the pressed cell's weapon and not on the first one in the archive.
    ASSERT_NE(up->UpgradeWeapon, nullptr);
    EXPECT_EQ(up->UpgradeWeapon->SeqID, "2");
}

// --- fragment exchange ---

TEST_F(WarehouseTest, ExchangingFragments) {
    struct Case {
        const char* name;
        int owned;  // in units of Amount, plus `extra`
        int extra;
        bool ownsWeaponBefore;
        bool exchanged;
        bool offeredAfter;
    };
    // The amount held is owned x price + extra. With a price of 30, the four cases hold 30, 60, 30
    // and 29.
    const std::vector<Case> cases = {
        {"exactly the amount", 1, 0, false, true, false},
        {"twice the amount", 2, 0, false, true, true},
        {"weapon already owned", 1, 0, true, true, false},
        {"one short", 1, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const int amount = FragmentAmount(kRifleFragment);
        Hold(kRifleFragment, c.owned * amount + c.extra);
        if (c.ownsWeaponBefore) Grant("1100501");
        // Counted after the optional grant, so the exchange must add exactly one more weapon even
        // when the same one is already owned.
        const auto weaponsBefore = Archive().WeaponDatas().Count();
        Enter();
        Click(std::string("PanelRoot/PanelWarehouse/Tabs/TabFragment"));
        const std::string cell = kFragmentGrid + "/" + kRifleFragment;
        EXPECT_EQ(Shown(cell + "/BtnExchange"), c.exchanged);
        EXPECT_EQ(Shown(cell + "/LackTip"), !c.exchanged);
        // One fragment short there is no button to press, so the rest applies to the other cases
        // alone.
        if (!c.exchanged) continue;
        std::vector<RoleOpType> events;
        // Subscribed after entering, so the first two events recorded come from the exchange.
        Helper().RoleOpTypeChangedEvent.Add(*UI(kPanel), [&](RoleOpType t) { events.push_back(t); });
        Click(cell + "/BtnExchange");
        EXPECT_EQ(Held(kRifleFragment), (c.owned - 1) * amount);
        EXPECT_EQ(Archive().WeaponDatas().Count(), weaponsBefore + 1);
        // The fragment page reloads before the weapon is granted.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], RoleOpType::FragmentAddRemove);
        EXPECT_EQ(events[1], RoleOpType::WeaponAddRemove);
        // The path is looked up again after the reload. At 0 left the row is still flagged, so the
        // cell remains and reads "0/30"; starting from twice the price it reads "30/30" and offers
        // the exchange again.
        EXPECT_EQ(Text(cell + "/Fragment"), std::to_string((c.owned - 1) * amount) + "/" + std::to_string(amount));
        EXPECT_EQ(Shown(cell + "/BtnExchange"), c.offeredAfter);
        ASSERT_TRUE(Shown(kResult));
        const auto base = Helper().GetWeaponStarData("1100501", core::OnMiss::Log)->WeaponBaseData;
        // An exchanged weapon starts at level 1, and two spaces separate the name from the level.
        EXPECT_EQ(Text(kResult + "/Name"), base->Name() + "  Lv.1");
        EXPECT_EQ(Shown(kBadge), c.offeredAfter);
        Click(kResult + "/BtnDismiss");
        EXPECT_FALSE(Shown(kResult));
    }
}

TEST_F(WarehouseTest, AnExchangeOfAStaleCellSpendsNothing) {
    const int amount = FragmentAmount(kRifleFragment);
    Hold(kRifleFragment, amount);
    Enter();
    Click(std::string("PanelRoot/PanelWarehouse/Tabs/TabFragment"));
    const std::string cell = kFragmentGrid + "/" + kRifleFragment;
    // The count falls behind the cell's back; the button still shows.
    Hold(kRifleFragment, amount - 1);
    const auto weapons = Archive().WeaponDatas().Count();
    // Cleared so that the count below covers this press alone.
    D().GetLog().Clear();
    Click(cell + "/BtnExchange");
    EXPECT_EQ(Held(kRifleFragment), amount - 1);
    EXPECT_EQ(Archive().WeaponDatas().Count(), weapons);
    EXPECT_FALSE(Shown(kResult));
    EXPECT_EQ(Count("碎片不足，无法兑换！" + kRifleFragment), 1);
}

TEST_F(WarehouseTest, ADoubleExchangePressExchangesOnce) {
    const int amount = FragmentAmount(kRifleFragment);
    Hold(kRifleFragment, amount);
    Enter();
    auto* cell = UI(kFragmentGrid + "/" + kRifleFragment)->GetComponent<shop::FragmentGridItem>();
    const auto weapons = Archive().WeaponDatas().Count();
    D().GetLog().Clear();
    // The handler is called directly because the button is hidden after the first exchange and
    // could not be clicked again. The pointer is used across the page's reload, so this relies on
    // the cell object outliving it.
    cell->OnBtnExchangeClick(nullptr);
    cell->OnBtnExchangeClick(nullptr);
    EXPECT_EQ(Held(kRifleFragment), 0);
    EXPECT_EQ(Archive().WeaponDatas().Count(), weapons + 1);
    // The second call finds 0 fragments and logs the refusal once; the first must log none.
    EXPECT_EQ(Count("碎片不足，无法兑换！" + kRifleFragment), 1);
}

TEST_F(WarehouseTest, EachResultShowingMakesOneEffectCopy) {
    // Holds twice the price so that the second press can succeed too. The first result is not
    // dismissed in between, and its effect copy must still be there when the second is made.
    Hold(kRifleFragment, FragmentAmount(kRifleFragment) * 2);
    Enter();
    Click(std::string("PanelRoot/PanelWarehouse/Tabs/TabFragment"));
    const std::string cell = kFragmentGrid + "/" + kRifleFragment;
    Click(cell + "/BtnExchange");
    Click(cell + "/BtnExchange");
    int copies = 0;
    for (engine::GameObject* child : UI(kResult)->GetChildren())
        copies += child->GetName() == "Effect" && child->ActiveSelf();
    EXPECT_EQ(copies, 2);
}

TEST_F(WarehouseTest, TheSourceTextOfEachSale) {
    // Sale 0..3 of the sample fragments and 4 of the grenade one.
    struct Case {
        std::string fragment;
        std::string text;
    };
    const std::vector<Case> cases = {{"9070101", "不可购买"}, {kRifleFragment, "商店"}, {"9021003", "战役模式"},
                                     {kGatlingFragment, "无尽模式"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        EXPECT_EQ(Helper().GetWeaponFragmentDataById(c.fragment, core::OnMiss::Log)->SaleSourceText(), c.text);
    }
    // A Sale outside 0 to 3 falls back to the localised "unknown" text, so the expected value is
    // looked up instead of written out.
    EXPECT_EQ(Helper().GetWeaponFragmentDataById(kGrenadeFragment, core::OnMiss::Log)->SaleSourceText(),
              core::LocalizationUtility::GetValue4("TIP_UNKNOWN"));
}

// --- the equip offer ---

TEST_F(WarehouseTest, EquipNowBeforeTheWarehouseWasEverShown) {
    using Type = shop::EquipConfirmDialog::EquipItemType;
    // Nothing: the dialog only hides.
    Controller().ShowEquipDialog("", "offer", Type::EquipNone, "", "");
    // Each offer in this test is followed by a step before its button is clicked, so that the
    // dialog just shown can start.
    D().Step();
    Click("EquipDialog/BtnEquipNow");
    EXPECT_FALSE(Shown("EquipDialog"));
    EXPECT_FALSE(Shown("WeaponEquipHandDialog"));
    // A weapon: the hand choice opens and works.
    const std::string seq = Grant("1100501");
    // A weapon is passed by SeqID in the last argument, while the skin offer further down passes
    // its id in the fourth and leaves the last empty.
    Controller().ShowEquipDialog("", "offer", Type::EquipWeapon, "", seq);
    D().Step();
    Click("EquipDialog/BtnEquipNow");
    EXPECT_FALSE(Shown("EquipDialog"));
    ASSERT_TRUE(Shown("WeaponEquipHandDialog"));
    Click("WeaponEquipHandDialog/BtnMainHand");
    // The main hand means slot 1 here because ShowWeapon has its starting value of 1; with 2 it
    // would be the other slot.
    EXPECT_EQ(Archive().WeaponSeqID1(), seq);
    // A skin: the archive changes and both events are raised.
    Archive().AddSkin("10002", 1);
    int skinEvents = 0;
    int infoEvents = 0;
    // Subscribed after the weapon part, so its equip and info events are not counted with those of
    // the skin.
    Helper().RoleOpTypeChangedEvent.Add(*UI(kPanel), [&](RoleOpType t) { skinEvents += t == RoleOpType::SkinEquip; });
    Helper().OnPlayerInfoChanged.Add(*UI(kPanel), [&]() { ++infoEvents; });
    Controller().ShowEquipDialog("", "offer", Type::EquipSkin, "10002", "");
    D().Step();
    Click("EquipDialog/BtnEquipNow");
    EXPECT_EQ(Archive().SkinID(), "10002");
    EXPECT_TRUE(Archive().SkinDatas().FindOrNull("10002")->Equip);
    // Wearing one skin has to clear the mark of the earlier one. The worn id and the two marks are
    // stored separately and must agree.
    EXPECT_FALSE(Archive().SkinDatas().FindOrNull("10001")->Equip);
    EXPECT_EQ(skinEvents, 1);
    EXPECT_EQ(infoEvents, 1);
    // The hand choice and the skin change work without bringing the warehouse on screen.
    EXPECT_FALSE(Shown(kPanel));
}

// A skin not worn at once after buying it is worn later from the skin page, and the starting
// skin can be put back on.
TEST_F(WarehouseTest, ASkinBoughtAndNotWornIsWornFromTheSkinPage) {
    const std::string grid = kPages + "/Skins/Scroll/Grid";
    // Marks of both cells: the worn one shows its mark, the other its equip button.
    const auto expectWorn = [&](const std::string& worn, const std::string& other) {
        EXPECT_EQ(Archive().SkinID(), worn);
        EXPECT_TRUE(Shown(grid + "/" + worn + "/HasEquip"));
        EXPECT_FALSE(Shown(grid + "/" + worn + "/BtnEquip"));
        EXPECT_FALSE(Shown(grid + "/" + other + "/HasEquip"));
        EXPECT_TRUE(Shown(grid + "/" + other + "/BtnEquip"));
    };
    SetDiamonds(680);
    Click("PanelRoot/PanelMain/BtnWareHouse");
    Click(kPanel + "/Tabs/TabSkin");
    EXPECT_EQ(Listed(grid), Ids{"10001"});
    // Bought from the warehouse's shop button, so the open page must take the new skin in.
    Click(kPanel + "/BtnShop");
    Click("PanelRoot/PanelShop/CategoryBtns/BtnSkin");
    Click(std::string(shoptest::kSkins) + "/Scroll/Grid/10002/BtnBuy");
    ASSERT_TRUE(Shown("EquipDialog"));
    // Declining the offer keeps the skin owned but not worn, which is the state the skin page has
    // to deal with next.
    Click("EquipDialog/BtnEquipLater");
    EXPECT_EQ(Archive().SkinID(), "10001");
    Click("PanelRoot/PanelShop/BtnBack");
    ASSERT_TRUE(Shown(kPanel));
    Click(kPanel + "/Tabs/TabSkin");
    // The new skin is listed first although it is not worn. The same order is expected at the end,
    // so wearing a skin must not move its cell.
    EXPECT_EQ(Listed(grid), (Ids{"10002", "10001"}));
    expectWorn("10001", "10002");
    EXPECT_FALSE(Shown(grid + "/10002/BtnBuy"));
    Click(grid + "/10002/BtnEquip");
    expectWorn("10002", "10001");
    EXPECT_TRUE(Archive().SkinDatas().FindOrNull("10002")->Equip);
    EXPECT_FALSE(Archive().SkinDatas().FindOrNull("10001")->Equip);
    Click(grid + "/10001/BtnEquip");
    expectWorn("10001", "10002");
    EXPECT_TRUE(Archive().SkinDatas().FindOrNull("10001")->Equip);
    EXPECT_FALSE(Archive().SkinDatas().FindOrNull("10002")->Equip);
    EXPECT_EQ(Listed(grid), (Ids{"10002", "10001"}));
}

TEST_F(WarehouseTest, EquippingTheWornSkinStillRaisesBothEvents) {
    int events = 0;
    Helper().RoleOpTypeChangedEvent.Add(*UI(kPanel), [&](RoleOpType t) { events += t == RoleOpType::SkinEquip; });
    Helper().OnPlayerInfoChanged.Add(*UI(kPanel), [&]() { ++events; });
    // Called on the page directly, since the cell of a worn skin shows no equip button. There must
    // be no early return for the skin already worn: one SkinEquip event and one info event make 2.
    Panel().SkinPage()->EquipSkin(Archive().SkinID());
    EXPECT_EQ(events, 2);
}

// --- panel buttons ---

TEST_F(WarehouseTest, BackAndShopButtons) {
    Click("PanelRoot/PanelMain/BtnWareHouse");
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown(kPages + "/Weapons"));
    Click(kPanel + "/BtnShop");
    EXPECT_TRUE(Shown("PanelRoot/PanelShop"));
    // Going back from the shop returns to the warehouse, and the warehouse's own back button then
    // leads to the main menu rather than to the shop again.
    Controller().BackPrevPanel();
    D().Step();
    ASSERT_TRUE(Shown(kPanel));
    Click(kPanel + "/BtnBack");
    EXPECT_TRUE(Shown("PanelRoot/PanelMain"));
}

}  // namespace
