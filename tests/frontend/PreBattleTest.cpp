// The pre-battle page: the start flow as one table (energy, power, the dialogue once, the
// dungeon bookkeeping, the loading page, the scene, the backup), the weapon swap and the prop
// purchases.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "src/archive/DailogueDataArchive.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonKey.h"
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelPreBattle.h"
#include "src/platform/CloudParamUtil.h"
#include "tests/frontend/RoadFixture.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

// Log text that Count and IndexOf look for; IndexOf matches it anywhere in a line, so whatever is
// logged after the plus sign does not matter.
constexpr const char* kBackup = "保存备用存档+";
constexpr const char* kPage = "PanelRoot/PanelPreBattle";

class PreBattleTest : public menutest::RoadFixture {
public:  // the case tables' set-ups use them
    // Walks the log from its start and returns the position of the first line holding the text, or
    // -1 when no line does. Since -1 is less than any real position, a caller comparing two
    // positions must also check that both lines were found.
    int IndexOf(std::string_view text) {
        const auto& entries = D().GetLog().Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Empties the energy before adding, so the amount is the new total and not an increase: from
    // 50, SetEnergy(5) gives 5 and not 55.
    void SetEnergy(int amount) {
        Archive().LostEnergy(Archive().Energy());
        Archive().AddEnergy(amount);
    }
    // The ASSERT ends only this helper when it fails; the test that called it runs on, so a failed
    // click can also show up in the checks after it.
    void ClickStart() { ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/BtnStart"))); }
};

// One row of the start table. arrange runs after OpenMenu because it writes to the archive of that
// row's own driver.
struct StartCase {
    const char* name;
    std::function<void(PreBattleTest&)> arrange;
    int energy;              // energy before the start
    bool dialogueDone;       // the level's dialogue was shown before
    const char* afterClick;  // the page or dialog shown right after the start
    bool forceStart;         // the power-lack dialog's force start is pressed
    bool starts;             // the level starts (loading page, scene, backup)
    // A start that gets through costs 6, so 20 becomes 14 and 6 becomes 0. The dialogue row pays
    // as well, although starts is false there; the energy-short row keeps its 5.
    int energyLeft;
    // Read only for rows that start, since the others leave the loop before the scene is awaited.
    const char* scene;  // the scene the start asks for
};

TEST_F(PreBattleTest, TheStartAsOneTable) {
    // The same low power as in weak, but on a passed level: the start then goes to the loading
    // page without the power-lack dialog.
    const auto passed = [](PreBattleTest& t) {
        t.Level("81101").Pass = true;
        t.Role().TotalData().TeamPower = 10;
    };
    const auto strong = [](PreBattleTest& t) { t.Role().TotalData().TeamPower = 10000; };
    const auto weak = [](PreBattleTest& t) { t.Role().TotalData().TeamPower = 10; };
    const std::vector<StartCase> cases = {
        {"energy short", strong, 5, true, "PanelRoot/PanelStatus/EnergyDialog", false, false, 5, ""},
        {"power short on a level never passed, then force start", weak, 20, true,
         "PanelRoot/PanelPreBattle/PowerLackDialog", true, true, 14, "Chapter1"},
        {"a passed level with low power", passed, 20, true, "PanelRoot/PanelLoading", false, true, 14, "Chapter1"},
        {"energy exactly the cost", strong, 6, true, "PanelRoot/PanelLoading", false, true, 0, "Chapter1"},
        {"a dialogue not yet done", strong, 20, false, "PanelRoot/PanelDailogue", false, false, 14, ""},
    };
    // The rows share one test body, so each opens a menu of its own and puts back the static page
    // type at its end when it started a level.
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        c.arrange(*this);
        SetEnergy(c.energy);
        Archive().GetDailogueDataArchive("81101", core::OnMiss::Log)->IsDone = c.dialogueDone;
        controller_->ShowNextPanel(GameUIType::LevelSelect);
        controller_->ShowNextPanel(GameUIType::PreBattleNormal);
        // Opening the two pages may log lines of its own; clearing here makes the later counts and
        // positions cover this start alone.
        D().GetLog().Clear();
        ClickStart();
        EXPECT_TRUE(Shown(c.afterClick));
        // The force-start row first has to stop at the dialog with no loading page. The checks
        // after this block then apply to it as to a row that started at once.
        if (c.forceStart) {
            EXPECT_FALSE(Shown("PanelRoot/PanelLoading"));
            Step();
            ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/PowerLackDialog/BtnForceStart")));
        }
        // Read after a possible force start, so the second row also shows that the two clicks
        // together are charged once: 20 - 6 = 14.
        EXPECT_EQ(Archive().Energy(), c.energyLeft);
        EXPECT_EQ(GameHelper::OpenUIType == GameUIType::InBattle, c.starts);
        EXPECT_EQ(Shown("PanelRoot/PanelLoading"), c.starts);
        EXPECT_EQ(Count(kBackup), 0);  // one frame later, not in the frame of the start
        // For a row that must not start, two more frames pass, because the backup comes a frame
        // late and a check in the frame of the click would miss it. The entry scene must also
        // still be active.
        if (!c.starts) {
            Step(2);
            EXPECT_EQ(Count(kBackup), 0);
            EXPECT_EQ(D().GetEngine().GetScenes().ActiveSceneName(), "Scene_Entry");
            continue;
        }
        ASSERT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == c.scene; }, 10));
        // Two frames beyond the scene switch give a second backup the chance to appear; the count
        // must still be exactly 1.
        Step(2);
        EXPECT_EQ(Count(kBackup), 1);
        const int level = IndexOf("加载关卡配置!+");
        // Stops the row if the level configuration line is absent, as the order check below would
        // mean nothing with a position of -1.
        ASSERT_GE(level, 0);
        EXPECT_LT(IndexOf(kBackup), level);  // written before the scene switch
        // OpenUIType is static and stays InBattle after a start. Left like that, it could satisfy
        // or break the InBattle check of a later row whatever that row did.
        GameHelper::OpenUIType = GameUIType::Login;
    }
}

// The dialogue is not marked as done by hand here. Merely showing it on the first start has to be
// enough for the second start to pass it by.
TEST_F(PreBattleTest, TheDialogueIsShownOnceThenTheStartGoesStraightToLoading) {
    OpenMenu();
    Role().TotalData().TeamPower = 10000;
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    ClickStart();
    ASSERT_TRUE(Shown("PanelRoot/PanelDailogue"));
    EXPECT_FALSE(Shown("PanelRoot/PanelLoading"));
    // Back on the pre-battle page (as after a battle), the second start loads at once.
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    ClickStart();
    EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
    // Both starts are charged, including the one that stopped at the dialogue: 50 - 6 - 6 = 38.
    EXPECT_EQ(Archive().Energy(), 50 - 12);
}

// Runs the same dungeon start as a new run and as a continue. Only LastRound may differ between
// the two; the free count, the start round and the cleared flag come out the same.
TEST_F(PreBattleTest, ADungeonStartKeepsItsBookkeeping) {
    struct Case {
        const char* name;
        bool continueRun;
        // LastRound is set to 3 before the click: a new run puts it back to 1, a continue leaves
        // the 3.
        int lastRoundAfter;
    };
    for (const Case& c : {Case{"a new run starts at round 1", false, 1}, Case{"a continue keeps the round", true, 3}}) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        Role().TotalData().TeamPower = 10000;
        data::DungeonKey key;
        key.ID = "89101";
        // Differs from the LastRound of 3 set below, so the later check of DungeonStartRound
        // against 2 shows that the round comes from the key.
        key.Round = 2;
        D().Facade().SelectDungeon(key);
        auto dungeon = Archive().GetDungeonDataArchive();
        ASSERT_NE(dungeon, nullptr);
        dungeon->LastRound = 3;
        // Starts above zero so that the reset to 0 can be seen; the flag IsDungeonLastRoundCleared
        // is set to true below for the same reason.
        dungeon->FreeCount = 2;
        GameHelper::IsDungeonContinue = c.continueRun;
        GameHelper::IsDungeonLastRoundCleared = true;
        // A dialogue still to be shown would stop the start before the loading page, so it is
        // marked as done. The record may be absent, in which case there is nothing to mark.
        if (auto d = Archive().GetDailogueDataArchive("85102", core::OnMiss::Quiet)) d->IsDone = true;
        controller_->ShowNextPanel(GameUIType::PreBattleDungeon);
        EXPECT_TRUE(D().Facade().LevelTypeIsDungeon());
        D().GetLog().Clear();
        ClickStart();
        EXPECT_EQ(GameHelper::OpenUIType, GameUIType::InBattle);
        EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
        // Reads through the pointer taken before the click, so the start has to change that very
        // record and not put another in its place.
        EXPECT_EQ(dungeon->LastRound, c.lastRoundAfter);
        EXPECT_EQ(dungeon->FreeCount, 0);
        EXPECT_EQ(GameHelper::DungeonStartRound, 2);
        EXPECT_FALSE(GameHelper::IsDungeonLastRoundCleared);
        // The backup is written one frame after the start, as with a normal level.
        Step();
        EXPECT_EQ(Count(kBackup), 1);
        // the dungeon's own chapter scene follows
        EXPECT_TRUE(D().StepUntil([&] { return D().GetEngine().GetScenes().ActiveSceneName() == "Chapter_Dungeon"; }, 10));
        GameHelper::OpenUIType = GameUIType::Login;
    }
}

// The power check comes before the payment: opening the dialog and closing it again must leave the
// energy as it was.
TEST_F(PreBattleTest, ClosingThePowerLackDialogStartsNothing) {
    OpenMenu();
    Role().TotalData().TeamPower = 10;
    // With the dialogue done and the energy untouched, the low power is the only thing that holds
    // this start back.
    Archive().GetDailogueDataArchive("81101", core::OnMiss::Log)->IsDone = true;
    const int energy = Archive().Energy();
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    ClickStart();
    ASSERT_TRUE(Shown(std::string(kPage) + "/PowerLackDialog"));
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/PowerLackDialog/BtnClose")));
    EXPECT_FALSE(Shown(std::string(kPage) + "/PowerLackDialog"));
    EXPECT_FALSE(Shown("PanelRoot/PanelLoading"));
    EXPECT_EQ(Archive().Energy(), energy);
}

TEST_F(PreBattleTest, StartingALevelWithoutARecordIsRefused) {
    OpenMenu();
    // Points the selection at a level id that has no record. The refusal must come before anything
    // is paid or the page type changes.
    Role().SelectLevelID1 = "81999";
    Role().LevelHardNormal = 1;
    const int energy = Archive().Energy();
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    // Cleared after the page has opened, so the single message counted below is the one from the
    // click.
    D().GetLog().Clear();
    ClickStart();
    EXPECT_EQ(Archive().Energy(), energy);
    EXPECT_FALSE(Shown("PanelRoot/PanelLoading"));
    EXPECT_NE(GameHelper::OpenUIType, GameUIType::InBattle);
    EXPECT_EQ(Count("当前关卡无配置数据，无法开始！"), 1);
}

// The names of both slots are read before the first swap and serve as the expected values. The
// test therefore does not depend on which weapons the role carries.
TEST_F(PreBattleTest, SwappingTheWeaponsTwiceShowsTheFirstOrderAgain) {
    OpenMenu();
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    const std::string first = D().LabelText(PathOf(std::string(kPage) + "/Weapon1/Name"));
    const std::string second = D().LabelText(PathOf(std::string(kPage) + "/Weapon2/Name"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/SwitchSaved"));
    for (int swap = 1; swap <= 2; ++swap) {
        SCOPED_TRACE(swap);
        // Hidden by hand before each click; otherwise the notice left by the first swap would
        // satisfy the check of the second.
        UI(std::string(kPage) + "/SwitchSaved")->SetActive(false);
        ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/BtnSwitchWeapon")));
        EXPECT_TRUE(Shown(std::string(kPage) + "/SwitchSaved"));
        // ShowWeapon goes 1, 2, 1: the first swap makes it 2 and puts the second name in slot 1,
        // the second swap undoes both.
        EXPECT_EQ(Role().ShowWeapon, swap == 1 ? 2 : 1);
        EXPECT_EQ(D().LabelText(PathOf(std::string(kPage) + "/Weapon1/Name")), swap == 1 ? second : first);
    }
}

TEST_F(PreBattleTest, AFailedPurchaseOpensTheShortageDialogOfItsPrice) {
    struct Case {
        const char* name;
        const char* row;
        const char* text;
    };
    for (const Case& c :
         {Case{"coins", "Prop61001", "Not enough coins!"}, Case{"diamonds", "Prop62001", "Not enough diamonds!"}}) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        // The shortage posters (S21, S22) give way to the plain dialog once their offers are bought.
        Archive().RoleData()->PayID6_Coin288888_HasBuy = true;
        Archive().RoleData()->PayID4_Diamod4350_HasBuy = true;
        // Both currencies are emptied in both cases, so the dialog's text has to follow from the
        // price of the clicked row and not from which currency is short.
        Archive().LostCoin(Archive().Coin());
        Archive().LostDiamond(Archive().Diamond());
        controller_->ShowNextPanel(GameUIType::PreBattleNormal);
        Step();
        ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/Props/" + c.row + "/BtnBuy")));
        EXPECT_TRUE(Shown("ConfirmDialog"));
        EXPECT_EQ(D().LabelText(PathOf("ConfirmDialog/Content")), c.text);
    }
    // With the money the purchase goes through and the row shows the new amount.
    Archive().AddCoin(1000);
    // Carries on in the menu left by the last case, with 0 coins before the 1000 were added. The
    // count is read before the click because the starting amount is not fixed here.
    const int grenades = Archive().Grenade();
    ASSERT_TRUE(D().Click(PathOf(std::string(kPage) + "/Props/Prop61001/BtnBuy")));
    EXPECT_EQ(Archive().Grenade(), grenades + 1);
    EXPECT_EQ(D().LabelText(PathOf(std::string(kPage) + "/Props/Prop61001/Amount")), std::to_string(grenades + 1));
    // Nothing here closes the dialog of the last case, so its text must change from the diamond
    // shortage to this one.
    EXPECT_EQ(D().LabelText(PathOf("ConfirmDialog/Content")), "Bought!");
}

TEST_F(PreBattleTest, APriceShowsItsCurrencysPictureAndAmount) {
    struct Case {
        const char* row;
        const char* picture;  // the props table's sprite of the price's currency
    };
    OpenMenu();
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    Step();
    for (const Case& c : {Case{"Prop61001", "Prop_Coin"}, Case{"Prop62001", "Prop_Diamond"}}) {
        SCOPED_TRACE(c.row);
        const std::string row = std::string(kPage) + "/Props/" + c.row;
        EXPECT_EQ(D().SpriteName(PathOf(row + "/BtnBuy/Currency")), c.picture);
        const std::string price = D().LabelText(PathOf(row + "/BtnBuy/Price"));
        // Needed beside the digit check: a search for a non-digit in an empty text also finds
        // none, so an empty price would pass that check.
        EXPECT_FALSE(price.empty());
        EXPECT_EQ(price.find_first_not_of("0123456789"), std::string::npos) << price;
    }
}

TEST_F(PreBattleTest, TheAdvertFollowsTheCloudSwitchAndShowsOnePicture) {
    OpenMenu();
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    EXPECT_FALSE(Shown(std::string(kPage) + "/BtnAD"));
    auto record = std::make_shared<platform::CloudTriggerData>();
    record->LevelSelectMystical = 1;
    platform::CloudParamUtil::GetInstance().CloudTriggerDataList2().push_back(record);
    // The new record is added while the page is open. Leaving for the main page and coming back
    // shows it afresh, and the advert is expected from then on.
    controller_->ShowNextPanel(GameUIType::Main);
    controller_->ShowNextPanel(GameUIType::PreBattleNormal);
    EXPECT_TRUE(Shown(std::string(kPage) + "/BtnAD"));
    // Two booleans that differ mean exactly one picture is shown. Which of the two it is stays
    // open.
    EXPECT_NE(Shown(std::string(kPage) + "/BtnAD/Ad1"), Shown(std::string(kPage) + "/BtnAD/Ad2"));
}

}  // namespace
