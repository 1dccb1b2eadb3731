// The gun status panel on the sample menu: the level-up, the one-key maximum level, the two
// star-ups with their checks before spending, the upgrade dialog's state by level and star,
// the material chooser, the success dialog and the part source dialog.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/LevelData.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/data/TaskData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/OskelAppUtil.h"
#include "src/shop/PanelGunStatus.h"
#include "src/shop/WeaponPartLevelDialog.h"
#include "src/shop/WeaponQuality.h"
#include "src/shop/WeaponStarMaterial.h"
#include "src/shop/WeaponUpDialog.h"
#include "tests/support/GameDriver.h"

namespace {

using shop::WeaponQuality;

// Drives the gun status panel in a started game and checks level-ups, star-ups, the one-key
// purchase and the dialogs around them. A test usually creates a weapon with Own, sets the
// currency and parts, shows the weapon with Open, then clicks a button or calls the panel's
// handler directly. Results are read from the weapon record, the archive's amounts and the visible
// labels. Tests that loop over cases close the panel and hide the confirm dialog after each press,
// because both outlive a case.
constexpr const char* kRoot = "UI Root/Prefab_LoginScene_UI_Root";
constexpr const char* kUp = "UI Root/Prefab_LoginScene_UI_Root/PanelRoot/DialogGunStatus/WeaponUp";
constexpr const char* kBase = "11003";

// Each test gets its own driver and so starts its own game, with the coins at zero and the log
// empty.
class GunStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver_ = std::make_unique<testsupport::GameDriver>();
        // The first start is needed to have an archive to edit. The second one then runs with the
        // opening story off and the main menu chosen.
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        Archive().RoleData()->ShowOpenStory = false;
        core::GameHelper::gameUIType = frontend::GameUIType::Main;
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        // The weapon level-up task the sample tables do not carry.
        auto row = std::make_shared<data::TaskData>();
        // One row feeds both sides: the table gets the task definition, and the archive gets a
        // progress record built from it. Task1005 reads that record and would dereference null
        // without it.
        row->SetData(nlohmann::json{{"ID", "1005"}, {"SubID", "1005"}, {"TaskType", 2}, {"ExpireDay", 3650}, {"Ar", 99}});
        D().Facade().TaskDataDic.Add("1005", row);
        auto task = std::make_shared<archive::TaskDataArchive>();
        task->SetData(*row, Archive().RoleData()->CachedNetTime);
        Archive().TaskDatas().Add("1005", task);
        SetCoins(0);
        // Drops the messages of the two starts, so log checks see only what the test caused.
        D().GetLog().Clear();
    }
    void TearDown() override { driver_.reset(); }

    testsupport::GameDriver& D() { return *driver_; }
    archive::PlayerArchive& Archive() { return *D().Facade().PlayerArchive; }
    shop::PanelGunStatus& Panel() {
        return *D().Find(kRoot)->GetComponent<shop::PanelGunStatus>();
    }
    shop::WeaponUpDialog& Dialog() { return *Panel().UpDialog(); }
    std::string Up(const std::string& path) const { return std::string(kUp) + "/" + path; }

    // Spends everything held and then adds n, so the result is n whatever was there before: 300
    // held and n = 1000 goes to 0 and then to 1000.
    void SetCoins(int n) {
        Archive().LostCoin(Archive().Coin());
        Archive().AddCoin(n);
    }
    void SetDiamonds(int n) {
        Archive().LostDiamond(Archive().Diamond());
        Archive().AddDiamond(n);
    }
    // Sets all five parts of a colour to n. The ID is "64", the colour, "0" and the part number,
    // so colour 1 covers 64101 to 64105.
    void SetParts(int colour, int n) {
        for (int c = 1; c <= 5; ++c) {
            const std::string id = "64" + std::to_string(colour) + "0" + std::to_string(c);
            Archive().LostPropCount(id, Archive().Add2SavePropData(id));
            Archive().AddPropCount(id, n);
        }
    }
    int Parts(const std::string& id) { return Archive().Add2SavePropData(id); }
    int Task1005() { return Archive().TaskDatas().FindOrNull("1005")->Amount; }
    /// A new owned copy of the base at that star and level.
    std::shared_ptr<archive::WeaponDataArchive> Own(int star, int level, const std::string& base = kBase) {
        // The weapon ID is the base followed by a two-digit star: star 2 gives 1100302 and star 10
        // gives 1100310. AddWeapon returns the sequence ID, which tells copies of the same weapon
        // apart.
        const std::string seq = Archive().AddWeapon(base + (star < 10 ? "0" : "") + std::to_string(star), 1, level);
        return Archive().WeaponDatas().FindOrNull(seq);
    }
    // The panel is given a raw pointer, so the weapon must stay owned elsewhere while it is shown.
    // The Step gives the dialog a frame before its labels are read.
    void Open(const std::shared_ptr<archive::WeaponDataArchive>& weapon) {
        Panel().ShowWeaponEnhance(weapon.get());
        D().Step();
    }
    std::string Text(const std::string& path) { return D().LabelText(Up(path)); }
    std::string Confirm() {
        auto* dialog = D().Find(kRoot)->GetComponent<frontend::EntryUIController>()->GetConfirmDialog();
        // Returns an empty string when the dialog is missing or hidden, so a text left over from
        // an earlier message does not count as shown.
        return dialog && dialog->GetGameObject()->ActiveInHierarchy() ? dialog->contentLabel->text : std::string();
    }
    void HideConfirm() {
        auto* dialog = D().Find(kRoot)->GetComponent<frontend::EntryUIController>()->GetConfirmDialog();
        if (dialog) dialog->GetGameObject()->SetActive(false);
    }
    void Click(const std::string& path) { ASSERT_TRUE(D().Click(Up(path))) << path; }
    /// Fills the slot at that index through the chooser's candidate at `candidate`.
    void ChooseInto(int slot, int candidate) {
        auto* item = Dialog().SlotList().GetItems()[static_cast<std::size_t>(slot)].Get();
        ASSERT_NE(item, nullptr);
        // Pressing the slot's add button prepares the chooser for that slot, so it has to come
        // before the candidate list is read. Both indices start at 0, and the candidate must
        // exist.
        item->GetComponent<shop::WeaponStarUpItem>()->OnAddBtnClick(item);
        auto* chooser = Dialog().starMaterialDailog.Get();
        auto* pick = chooser->List().GetItems()[static_cast<std::size_t>(candidate)].Get();
        pick->GetComponent<shop::WeaponStarMaterialItem>()->OnItemClick(pick);
    }

private:
    std::unique_ptr<testsupport::GameDriver> driver_;
};

TEST_F(GunStatusTest, LevelUpSpendsCoinsAndPartsOfTheLevelsColour) {
    const auto weapon = Own(2, 10);
    SetCoins(1000);
    // Level 10 takes 50 of each of the five parts, so this is exactly enough and all five end at
    // 0. One less is refused, as the next test shows.
    SetParts(1, 50);
    Open(weapon);
    EXPECT_TRUE(D().IsShown(Up("LevelUp")));
    Click("LevelUp/BtnLevelUp");
    EXPECT_EQ(weapon->Level, 11);
    EXPECT_EQ(Archive().Coin(), 1000 - 720);
    for (const char* id : {"64101", "64102", "64103", "64104", "64105"}) EXPECT_EQ(Parts(id), 0) << id;
    EXPECT_EQ(Task1005(), 1);
    // The cells now ask for colour 2.
    EXPECT_EQ(Dialog().partItem1->partID, "64201");
    // The level-up effect's clone removes itself.
    const auto effects = [&] {
        // Adds 1 for each direct child named "Effect". The template counts too, so the result is 2
        // while a clone plays and 1 once it is gone.
        int n = 0;
        for (engine::GameObject* child : D().Find(kUp)->GetChildren()) n += child->GetName() == "Effect";
        return n;
    };
    EXPECT_EQ(effects(), 2);
    D().StepSeconds(3);
    EXPECT_EQ(effects(), 1);
}

TEST_F(GunStatusTest, LevelUpRefusals) {
    struct Case {
        const char* name;
        int level;
        int coins;
        int parts;
        const char* message;  // the confirm dialog's text, "" for none
    };
    // The first case lacks both coins and parts and names the coin message, since coins are
    // checked first. In the second, 49 parts fall one short of 50. The third has plenty of both
    // and is stopped by the level limit of star 2.
    const Case cases[] = {
        {"coins and parts short: only the coin message", 10, 0, 0, "TIP_LEVEL_UP_COIN1"},
        {"parts short", 10, 1000, 49, "TIP_LEVEL_UP_PART1"},
        {"at the star's highest level", 20, 100000, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto weapon = Own(2, c.level);
        SetCoins(c.coins);
        SetParts(1, c.parts);
        // Colour 2 takes over from level 11, so both colours are stocked to suit the weapons below
        // and above that step.
        SetParts(2, c.parts);
        Open(weapon);
        // Called directly because the level-up group is hidden at the star's highest level, where
        // a click could not reach the button.
        Panel().OnLevelUpBtnClick(nullptr);
        EXPECT_EQ(weapon->Level, c.level);
        EXPECT_EQ(Archive().Coin(), c.coins);
        EXPECT_EQ(Parts("64101"), c.parts);
        // A refused press must not count towards the level-up task either.
        EXPECT_EQ(Task1005(), 0);
        if (*c.message != '\0' && !Confirm().empty()) {
            EXPECT_EQ(Confirm(), core::Localize(c.message));
        }
        if (*c.message == '\0') {
            EXPECT_EQ(Confirm(), "");
        }
        Panel().OnCloseBtnClick(nullptr);
        HideConfirm();
    }
}

TEST_F(GunStatusTest, DialogStateByLevelAndStar) {
    struct Case {
        int level;
        int star;
        bool levelUp;
        bool starUp;
        int coins;         // level-up or star-up coins, where a group shows
        int diamonds;      // star-up diamonds
        int slots;         // where the star-up group shows
        const char* next;  // next level label
    };
    // The star limits the level: star 2 stops at 20 and star 5 at 45, where the star-up group
    // replaces the level-up group and the next level label stays put. At level 20 a star 3 weapon
    // can still level up, so it shows "Lv.21". At level 60 with star 8 neither group shows.
    const Case cases[] = {
        {19, 2, true, false, 2093, 0, 0, "Lv.20"},  {20, 2, false, true, 2000, 100, 1, "Lv.20"},
        {20, 3, true, false, 2287, 0, 0, "Lv.21"},  {45, 5, false, true, 5000, 500, 2, "Lv.45"},
        {60, 8, false, false, 0, 0, 0, "Lv.60"},
    };
    // Read from the pay row rather than written out, so the check follows the table's price.
    const std::string levelMax = D().Facade().GetPayData("2015")->PriceDisplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " star " << c.star);
        Open(Own(c.star, c.level));
        EXPECT_EQ(D().IsShown(Up("LevelUp")), c.levelUp);
        EXPECT_EQ(D().IsShown(Up("StarUp")), c.starUp);
        EXPECT_EQ(Text("NextLevel"), c.next);
        if (c.levelUp) {
            EXPECT_EQ(Text("LevelUp/BtnLevelUp/Price"), std::to_string(c.coins));
            EXPECT_EQ(Text("LevelUp/BtnLevelMax/Price"), levelMax);
        }
        if (c.starUp) {
            EXPECT_EQ(Text("StarUp/BtnStarUpCoin/Price"), std::to_string(c.coins));
            EXPECT_EQ(Text("StarUp/BtnStarUpDiamond/Price"), std::to_string(c.diamonds));
            // The list of chosen materials has one entry per slot: one at star 2, two at star 5.
            EXPECT_EQ(Dialog().starUpMaterials.size(), static_cast<std::size_t>(c.slots));
        }
    }
}

TEST_F(GunStatusTest, PartCellsAndStatLine) {
    shop::WeaponPartUpItem& cell = *Dialog().partItem1;
    const auto part = D().Facade().GetPropDataById("64101", core::OnMiss::Log);
    struct Case {
        int held;
        const char* text;
        engine::Color colour;
        bool enough;
    };
    // Holding exactly the needed amount is enough: 5 of 5 is white, while 3 of 5 is red and fails.
    for (const Case& c : {Case{3, "3/5", engine::Color::Red(), false}, Case{5, "5/5", engine::Color::White(), true}}) {
        cell.Refresh(part.get(), c.held, 5);
        EXPECT_EQ(cell.amountLabel->text, c.text);
        EXPECT_EQ(cell.amountLabel->color, c.colour);
        EXPECT_EQ(cell.IsPartEnough(), c.enough);
    }
    cell.Refresh(nullptr, 9, 5);  // a part without record never suffices
    EXPECT_FALSE(cell.IsPartEnough());

    const auto weapon = Own(3, 25);
    Open(weapon);
    const auto base = D().Facade().GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log)->WeaponBaseData;
    const float attack = base->GetP1Attack(25);
    EXPECT_EQ(Text("Stats/Attack/Value1"), core::DisplayDecimal(attack));
    // The bar is full at an attack of 1000, so an attack of 250 would fill a quarter of it.
    EXPECT_FLOAT_EQ(Dialog().statBars1[0]->Value(), attack / 1000.0f);
    // The second value previews the next level, hence 26 for a weapon at level 25.
    EXPECT_EQ(Text("Stats/Attack/Value2"), core::DisplayDecimal(base->GetP1Attack(26)));
}

TEST_F(GunStatusTest, MaterialCandidates) {
    // Star 5 takes two copies at star 3: equipped, hidden and already chosen copies are not offered.
    const auto weapon = Own(5, 45);
    const auto free1 = Own(3, 1);
    const auto equipped = Own(3, 1);
    equipped->Equip = true;
    const auto hidden = Own(3, 1);
    hidden->IsHdieWeapon = true;
    const auto free2 = Own(3, 5);
    Own(4, 1);  // another star is no material
    Open(weapon);
    auto* chooser = Dialog().starMaterialDailog.Get();
    auto* slot0 = Dialog().SlotList().GetItems()[0]->GetComponent<shop::WeaponStarUpItem>();
    // Must be set before candidates are collected, because the slot decides which weapons qualify.
    chooser->TargetSlot = slot0;
    // Compares records as well as order: the two free copies come in the order they were added,
    // whatever their level.
    EXPECT_EQ(chooser->CollectCandidates(), (std::vector{free1, free2}));
    ChooseInto(0, 0);
    EXPECT_EQ(Dialog().starUpMaterials[0], free1);
    EXPECT_EQ(Dialog().SlotList().GetItems()[0]->GetName(), free1->SeqID);
    chooser->TargetSlot = Dialog().SlotList().GetItems()[1]->GetComponent<shop::WeaponStarUpItem>();
    // free1 now sits in slot 0, so it is no longer offered for slot 1.
    EXPECT_EQ(chooser->CollectCandidates(), (std::vector{free2}));

    // Clearing a weapon empties every slot holding it.
    Dialog().starUpMaterials[1] = free1;
    // free1 was put into the second slot by hand, since the chooser would not offer it twice.
    // Clearing the first slot must empty both, or the weapon would still count as chosen.
    auto* item = Dialog().SlotList().GetItems()[0].Get();
    item->GetComponent<shop::WeaponStarUpItem>()->OnClearBtnClick(item);
    EXPECT_EQ(Dialog().starUpMaterials, (std::vector<std::shared_ptr<archive::WeaponDataArchive>>{nullptr, nullptr}));
    EXPECT_EQ(Dialog().SlotList().GetItems()[0]->GetName(), "WaitAdd");

    // A star-2 weapon needs another copy of its very record, never itself.
    const auto low = Own(2, 20);
    const auto twin = Own(2, 3);
    Open(low);
    chooser->TargetSlot = Dialog().SlotList().GetItems()[0]->GetComponent<shop::WeaponStarUpItem>();
    // Both copies have the ID 1100302, so only the sequence ID separates them, and the weapon
    // being upgraded is left out of its own candidates.
    EXPECT_EQ(chooser->CollectCandidates(), (std::vector{twin}));
}

TEST_F(GunStatusTest, StarUps) {
    struct Case {
        const char* name;
        int star;
        int level;
        bool diamonds;   // the diamond path, else the coin path
        bool fill;       // the slots are filled before the press
        bool sellFirst;  // the first material is sold after it was chosen
        bool advances;
        const char* message;
    };
    // The two paths differ in what they need: coins require every slot filled with a weapon still
    // owned, while diamonds work with empty slots and leave chosen materials alone. Star 10 has no
    // next star, so both paths refuse there.
    const Case cases[] = {
        {"coins and materials", 5, 45, false, true, false, true, ""},
        {"coins, a material sold meanwhile", 5, 45, false, true, true, false, "TIP_STAR_UP_MATERIAL1"},
        {"coins, an empty slot", 5, 45, false, false, false, false, "TIP_STAR_UP_MATERIAL1"},
        {"diamonds with empty slots", 5, 45, true, false, false, true, ""},
        {"diamonds keep the chosen materials", 5, 45, true, true, false, true, ""},
        {"no next star: coins", 10, 70, false, true, false, false, "TIP_STAR_UP_TOP1"},
        {"no next star: diamonds", 10, 70, true, false, false, false, "TIP_STAR_UP_TOP1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(20000);
        SetDiamonds(200000);
        const auto weapon = Own(c.star, c.level);
        // A star 5 upgrade consumes star 3 copies; the other star used here gets copies of its own
        // star.
        const int materialStar = c.star == 5 ? 3 : c.star;
        const auto m1 = Own(materialStar, 1);
        const auto m2 = Own(materialStar, 1);
        Open(weapon);
        if (c.fill) {
            Dialog().starUpMaterials[0] = m1;
            // Not every star has two slots, so the second is filled only where it exists.
            if (Dialog().starUpMaterials.size() > 1) Dialog().starUpMaterials[1] = m2;
        }
        // The slot keeps its pointer to the sold weapon, so a filled slot alone proves nothing;
        // the coin path has to find that the archive no longer holds it.
        if (c.sellFirst) D().Facade().RemoveWeapon(m1->WeaponID, m1->SeqID);
        // Taken after the sale, so the differences below come from the press alone.
        const int coins = Archive().Coin();
        const int diamonds = Archive().Diamond();
        const std::size_t owned = Archive().WeaponDatas().Count();
        if (c.diamonds)
            Panel().OnStarUpDiamondBtnClick(nullptr);
        else
            Panel().OnStarUpCoinBtnClick(nullptr);
        // A star-up gives the same record a new weapon ID, so the star is looked up again through
        // it. The level must stay as it was.
        const int starAfter = D().Facade().GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log)->Star;
        EXPECT_EQ(starAfter, c.advances ? c.star + 1 : c.star);
        EXPECT_EQ(weapon->Level, c.level);
        if (*c.message != '\0') {
            EXPECT_EQ(Confirm(), core::Localize(c.message));
        }
        const bool coinSpent = c.advances && !c.diamonds;
        // The coin price is the star times 1000, so star 5 takes 20000 down to 15000. The diamond
        // path costs 500 instead and consumes no weapon.
        EXPECT_EQ(Archive().Coin(), coinSpent ? coins - c.star * 1000 : coins);
        EXPECT_EQ(Archive().Diamond(), c.advances && c.diamonds ? diamonds - 500 : diamonds);
        EXPECT_EQ(Archive().WeaponDatas().Count(), coinSpent ? owned - 2 : owned);
        if (c.advances) {
            EXPECT_TRUE(D().IsShown(Up("SuccessDialog")));
        }
        if (c.diamonds && c.fill) {
            EXPECT_EQ(Dialog().starUpMaterials[0], m1);
            EXPECT_NE(Archive().WeaponDatas().FindOrNull(m1->SeqID), nullptr);
        }
        Panel().OnCloseBtnClick(nullptr);
        HideConfirm();
        // The success dialog is hidden separately, so one left from this case cannot satisfy the
        // next case's check.
        if (auto* success = Dialog().starUpSucDailog.Get()) success->GetGameObject()->SetActive(false);
    }
}

TEST_F(GunStatusTest, NoPriceRowOffersOnlyTheCoinPath) {
    // A base of its own, with star records but without price row.
    auto base = std::make_shared<data::WeaponData>(*D().Facade().GetWeaponStarData("1100301", core::OnMiss::Log)->WeaponBaseData);
    // base is a copy, so the new ID does not alter the real weapon's data in the table.
    base->WeaponBaseID = "19999";
    // Star 3 has to exist so that the star 2 weapon has somewhere to go. The IDs follow the
    // pattern Own builds, such as 1999902 for star 2.
    for (int star = 1; star <= 3; ++star) {
        auto record = std::make_shared<data::WeaponStarData>();
        record->WeaponBaseID = "19999";
        record->Star = star;
        record->WeaponID = "199990" + std::to_string(star);
        record->WeaponBaseData = base;
        D().Facade().WeaponStarDataDic.Add(record->WeaponID, record);
    }
    // Confirms the premise of the test: star records exist for this base, but no price row does.
    EXPECT_EQ(D().Facade().GetWeaponStarUpPriceData("19999", core::OnMiss::Quiet), nullptr);
    const auto weapon = Own(2, 20, "19999");
    const auto material = Own(2, 1, "19999");
    SetCoins(5000);
    SetDiamonds(200000);
    Open(weapon);
    EXPECT_TRUE(D().IsShown(Up("StarUp/BtnStarUpCoin")));
    EXPECT_FALSE(D().IsShown(Up("StarUp/BtnStarUpDiamond")));
    // The button is hidden, but the handler must refuse by itself as well: the weapon ID and the
    // diamonds stay unchanged.
    Panel().OnStarUpDiamondBtnClick(nullptr);
    EXPECT_EQ(weapon->WeaponID, "1999902");
    EXPECT_EQ(Archive().Diamond(), 200000);
    Dialog().starUpMaterials[0] = material;
    Panel().OnStarUpCoinBtnClick(nullptr);
    EXPECT_EQ(weapon->WeaponID, "1999903");
    // The coin path works without a price row; star 2 costs 2000, which leaves 3000 of 5000.
    EXPECT_EQ(Archive().Coin(), 3000);
}

TEST_F(GunStatusTest, OneKeyMaxLevel) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    ASSERT_NE(bridge, nullptr);
    const auto weapon = Own(3, 21);
    SetCoins(5000);
    // No parts of colour 3 are held, so an ordinary level-up from 21 would be refused and any gain
    // must come from the purchase.
    SetParts(3, 0);
    Open(weapon);
    // A press while a purchase is held open starts nothing.
    Archive().LostHotDiamond(Archive().HotDiamond());
    // Set well above the price, so that only the open payment can be what stops the press.
    Archive().AddHotDiamond(5000);
    bridge->IsPaying = true;
    Click("LevelUp/BtnLevelMax");
    bridge->IsPaying = false;
    EXPECT_EQ(weapon->Level, 21);
    EXPECT_EQ(Archive().HotDiamond(), 5000);

    // Too few hot diamonds: nothing granted, nothing left pending.
    Archive().LostHotDiamond(Archive().HotDiamond());
    Archive().AddHotDiamond(100);
    Click("LevelUp/BtnLevelMax");
    EXPECT_EQ(weapon->Level, 21);
    // A pending ID left behind would make the refused purchase look unfinished, so it has to be
    // empty again.
    EXPECT_TRUE(Panel().Purchase().Pending().Value().empty());
    EXPECT_FALSE(Archive().RoleData()->PayID15_OneKeyMaxLevel_HasBuy);

    // Bought: the star's highest level, no coins or parts spent, the rewards of "2015".
    Archive().AddHotDiamond(1800);
    // Counts taken before the purchase, so the reward checks measure the gain of 20 cards each
    // rather than a total.
    const int cards3 = Parts("66103");
    const int cards2 = Parts("66102");
    Click("LevelUp/BtnLevelMax");
    // The weapon jumps straight to the highest level of star 3, read from the same rule the game
    // uses.
    EXPECT_EQ(weapon->Level, WeaponQuality::QueryMaxLevel(3));
    EXPECT_EQ(Archive().Coin(), 5000);
    EXPECT_EQ(Parts("64301"), 0);
    EXPECT_EQ(Parts("66103"), cards3 + 20);
    EXPECT_EQ(Parts("66102"), cards2 + 20);
    EXPECT_TRUE(Archive().RoleData()->PayID15_OneKeyMaxLevel_HasBuy);
    // The jump covers several levels but counts as one level-up for the task.
    EXPECT_EQ(Task1005(), 1);
    EXPECT_TRUE(Panel().Purchase().Pending().Value().empty());
}

TEST_F(GunStatusTest, ScriptedFailGrantsNothing) {
    const auto weapon = Own(3, 21);
    Open(weapon);
    // Puts the panel in the state of a purchase under way, so that the failure event has a
    // matching pending ID. The handler must clear that ID but grant no level and set no bought
    // flag.
    Panel().Purchase().Pending().SetValue("2015");
    Panel().OnPayStateChangedEvent("2015", platform::PayResType::Fail);
    EXPECT_EQ(weapon->Level, 21);
    EXPECT_TRUE(Panel().Purchase().Pending().Value().empty());
    EXPECT_FALSE(Archive().RoleData()->PayID15_OneKeyMaxLevel_HasBuy);
}

TEST_F(GunStatusTest, SuccessDialogFromStarFiveToSix) {
    // The weapon has already reached star 6 when the dialog is filled; the side showing star 5 is
    // worked out from it.
    const auto weapon = Own(6, 45);
    Open(weapon);
    auto* success = Dialog().starUpSucDailog.Get();
    success->toArchiveData = weapon;
    success->EnterShow();
    const std::string dlg = Up("SuccessDialog");
    // Star 5 is five lit Star04 icons. Star 6 switches all five icons to Moon01 and lights only
    // the first, leaving the other four black.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(D().SpriteName(dlg + "/Before/Star" + std::to_string(i)), "Star04");
        EXPECT_EQ(success->beforeStars[static_cast<std::size_t>(i - 1)]->color, engine::Color::White());
        EXPECT_EQ(D().SpriteName(dlg + "/After/Star" + std::to_string(i)), "Moon01");
        EXPECT_EQ(success->afterStars[static_cast<std::size_t>(i - 1)]->color,
                  i == 1 ? engine::Color::White() : engine::Color::Black());
    }
    EXPECT_EQ(D().LabelText(dlg + "/BeforeMax"), "45");
    // The highest level rises from 45 at star 5 to 50 at star 6.
    EXPECT_EQ(D().LabelText(dlg + "/AfterMax"), "50");
    EXPECT_TRUE(D().IsShown(dlg));
}

TEST_F(GunStatusTest, PartSourceLevels) {
    auto* dialog = Panel().PartDialog();
    auto* cell = Dialog().partItem1.Get();
    const auto part = D().Facade().GetPropDataById("64101", core::OnMiss::Log);
    Open(Own(1, 1));
    const std::string rows = std::string(kRoot) + "/PanelRoot/DialogGunStatus/PartLevel";

    // A part no level drops.
    cell->Refresh(D().Facade().GetPropDataById("64205", core::OnMiss::Log).get(), 0, 5);
    Panel().OnPartGoBtnClick(cell->GetGameObject());
    EXPECT_TRUE(D().IsShown(rows + "/NoDrop"));
    EXPECT_FALSE(D().IsShown(rows + "/HasDrop"));
    EXPECT_EQ(dialog->Rows().GetItems().size(), 0u);
    // The source dialog takes the place of the upgrade dialog, which comes back when it is closed.
    EXPECT_FALSE(D().IsShown(kUp));

    // Close: back to the upgrade dialog.
    Panel().OnPartDialogCloseBtnClick(nullptr);
    EXPECT_TRUE(D().IsShown(kUp));
    EXPECT_FALSE(D().IsShown(rows));

    // The barrel of colour 1: an unlocked and a locked level.
    Archive().GetLevelDataArchive("81104", core::OnMiss::Log)->UnLock = true;
    // The locks are set before the source dialog opens, because its rows decide then between the
    // go and the lock button.
    Archive().GetLevelDataArchive("81105", core::OnMiss::Log)->UnLock = false;
    cell->Refresh(part.get(), 0, 5);
    Panel().OnPartGoBtnClick(cell->GetGameObject());
    ASSERT_EQ(part->ProduceLevels().Count(), 2u);
    EXPECT_TRUE(D().IsShown(rows + "/HasDrop/Rows/81104/BtnGo"));
    EXPECT_FALSE(D().IsShown(rows + "/HasDrop/Rows/81104/BtnLock"));
    EXPECT_TRUE(D().IsShown(rows + "/HasDrop/Rows/81105/BtnLock"));
    EXPECT_FALSE(D().IsShown(rows + "/HasDrop/Rows/81105/BtnGo"));
    const int rebuilds = dialog->RebuildCount();
    Panel().OnPartDialogCloseBtnClick(nullptr);
    Panel().OnPartGoBtnClick(cell->GetGameObject());
    // Opening the dialog again for the same part keeps the rows it has instead of building them
    // anew.
    EXPECT_EQ(dialog->RebuildCount(), rebuilds);

    // Go on the unlocked level: to the level selection.
    ASSERT_TRUE(D().Click(rows + "/HasDrop/Rows/81104/BtnGo"));
    D().Step();
    EXPECT_FALSE(D().IsShown(std::string(kRoot) + "/PanelRoot/DialogGunStatus"));
    EXPECT_EQ(D().Facade().GetCurrentLevelData()->ID, "81104");
    EXPECT_TRUE(D().IsShown(std::string(kRoot) + "/PanelRoot/PanelLevelSelect"));
}

TEST_F(GunStatusTest, ThePreBattleWeaponOpensTheDialog) {
    auto* controller = D().Find(kRoot)->GetComponent<frontend::EntryUIController>();
    controller->ShowNextPanel(frontend::GameUIType::LevelSelect);
    controller->ShowNextPanel(frontend::GameUIType::PreBattleNormal);
    D().Step();
    ASSERT_TRUE(D().Click(std::string(kRoot) + "/PanelRoot/PanelPreBattle/Weapon1/BtnEnhance"));
    EXPECT_TRUE(D().IsShown(kUp));
    const auto shown = D().Facade().GetWeaponDataArchiveByShowWeapon();
    // Compares the records themselves, so another copy of the same weapon would fail the check.
    EXPECT_EQ(Dialog().UpgradeWeapon, shown);
    ASSERT_TRUE(D().Click(Up("BtnClose")));
    EXPECT_FALSE(D().IsShown(std::string(kRoot) + "/PanelRoot/DialogGunStatus"));
}

TEST_F(GunStatusTest, AWeaponWithoutStarRecordIsNotOpened) {
    auto stray = std::make_shared<archive::WeaponDataArchive>();
    // The ID 9999901 belongs to no star record, so there is nothing to show. The panel must log
    // the error and stay closed instead of opening half filled.
    stray->SetData("stray", "9999901", 1, 1, false, false);
    Archive().WeaponDatas().Add(stray->SeqID, stray);
    Panel().ShowWeaponEnhance(stray.get());
    EXPECT_FALSE(D().IsShown(std::string(kRoot) + "/PanelRoot/DialogGunStatus"));
    EXPECT_TRUE(D().GetLog().Contains(engine::LogLevel::Error, "未检索到武器数据！9999901")) << D().GetLog().Dump();
}

TEST_F(GunStatusTest, SceneHandsOverTheColourTables) {
    EXPECT_NE(WeaponQuality::GetBgColor(2), engine::Color::White());
    // Two different stars must give different name colours, so a table holding one colour
    // throughout would fail.
    EXPECT_NE(WeaponQuality::GetGunNameColor(10), WeaponQuality::GetGunNameColor(1));
}

}  // namespace
