// The dungeon choice and the reward preview: the continue's price and its shortage, the
// first-time and repeat goods by the dungeon record, the preview rebuilt only for a new key,
// the test switch of the last round, and the reward slots.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/DungeonKey.h"
#include "src/data/DungeonRewardData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/DungeonRewardItem.h"
#include "src/rewards/PanelDungeonReward.h"
#include "src/rewards/PanelDungeonSelect.h"
#include "tests/rewards/MenuRewardsFixture.h"

namespace {

using frontend::GameUIType;

constexpr const char* kDiamond = "63003";

std::string Text(const char* key) { return core::LocalizationUtility::GetValue4(key); }

// Each test starts from the menu the base fixture sets up, picks a dungeon through Select and then
// drives the pages by clicks or direct calls. The record is asked for without an id, so a test
// selects its dungeon before it writes to Record().
class DungeonSelectTest : public rewardstest::MenuRewardsFixture {
protected:
    void Select(const char* id, int round) {
        data::DungeonKey key;
        key.ID = id;
        key.Round = round;
        D().Facade().SelectDungeon(key);
    }
    rewards::PanelDungeonSelect& Page() { return *controller_->panelDungeonSelect.Get(); }
    rewards::PanelDungeonReward& Preview() { return *controller_->panelDungeonReward.Get(); }
    archive::DungeonDataArchive& Record() { return *Archive().GetDungeonDataArchive(); }
    int Held(const char* id) { return Archive().Add2SavePropData(id); }
    // Brings the holding to exactly the given amount instead of adding to it. The holding is read
    // once, so at most one branch runs: from 10 to 9 it takes one away, and an equal amount
    // changes nothing.
    void Give(const char* id, int amount) {
        const int now = Held(id);
        if (amount > now) D().Facade().AddPropAmount(id, amount - now, core::ObtainMethodType2::GateRewardRake);
        if (amount < now) D().Facade().LostReward(id, now - amount, core::ObtainMethodType::ContinueDungeon);
    }
    void OpenChoice() {
        controller_->ShowNextPanel(GameUIType::DungeonSelect);
        Step();
    }
};

// The price is ten diamonds while FreeCount is 0. Paying raises FreeCount to 1, and a record
// already at 1 continues for nothing and stays at 1.
TEST_F(DungeonSelectTest, TheContinueAndItsPrice) {
    struct Case {
        const char* name;
        int freeCount, diamonds;
        bool opens;
        int diamondsAfter, freeCountAfter;
    };
    const Case cases[] = {
        {"paid with all ten", 0, 10, true, 0, 1},
        {"nine are too few", 0, 9, false, 9, 0},
        {"already paid for", 1, 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select("89101", 1);
        // Differs from the selected round 1, so a key that ends at round 3 shows that the continue
        // took its round from the record.
        Record().LastRound = 3;
        Record().FreeCount = c.freeCount;
        Give(kDiamond, c.diamonds);
        OpenChoice();
        EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelDungeonSelect/BtnContinue/Cost")),
                  c.freeCount > 0 ? Text("TIP_FREE") : "x10");
        ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnContinue")));
        Step();
        // Expected in all three cases, the refused one included, so this flag does not tell
        // whether the battle page opened; the page list does.
        EXPECT_TRUE(core::GameHelper::IsDungeonContinue);
        EXPECT_EQ(Held(kDiamond), c.diamondsAfter);
        EXPECT_EQ(Record().FreeCount, c.freeCountAfter);
        EXPECT_EQ(controller_->m_GameUiList.back() == GameUIType::PreBattleDungeon, c.opens);
        if (c.opens) {
            EXPECT_EQ(Role().dungeonKey.Round, 3);
            EXPECT_TRUE(Shown("PanelRoot/PanelPreBattle"));
        } else {
            // A refused continue leaves the selected key as it was.
            EXPECT_EQ(Role().dungeonKey.Round, 1);
        }
        // The page list is emptied before the menu returns, so the next case cannot find this
        // case's battle page at its end.
        controller_->m_GameUiList.clear();
        controller_->ShowNextPanel(GameUIType::Main);
    }
}

TEST_F(DungeonSelectTest, TheNewRunAndTheDungeonButtons) {
    Select("89101", 2);
    OpenChoice();
    EXPECT_EQ(D().Facade().LevelType, core::LevelType::Dungeon);
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnDungeon2")));
    EXPECT_EQ(Role().dungeonKey.ID, "89201");
    // The button has just moved the selection to 89201, so this writes to that dungeon's record.
    // Selecting it again below brings the new value to the label.
    Record().BestRound = 4;
    Select("89201", 1);
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelDungeonSelect/BestRound")), engine::Format(Text("TIP_THE_ROUND"), 4));
    // Set beforehand so that the false after the click can come from the new-run button alone.
    core::GameHelper::IsDungeonContinue = true;
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnNew")));
    EXPECT_FALSE(core::GameHelper::IsDungeonContinue);
    EXPECT_EQ(Role().dungeonKey.Round, 1);
    EXPECT_EQ(controller_->m_GameUiList.back(), GameUIType::PreBattleDungeon);
}

TEST_F(DungeonSelectTest, LatestDungeonRoundSetsTheLastRound) {
    Select("89101", 1);
    // Has to be set before the page opens: the test never writes LastRound itself, and opening the
    // page is what carries the 3 into the record.
    core::GlobalSetting::Instance()->LatestDungeonRound = 3;
    OpenChoice();
    EXPECT_EQ(Record().LastRound, 3);
    EXPECT_EQ(D().LabelText(PathOf("PanelRoot/PanelDungeonSelect/LastRound")), engine::Format(Text("TIP_THE_ROUND"), 3));
    // The setting sits in a shared instance, so it is put back to -1 to keep the 3 out of later
    // tests.
    core::GlobalSetting::Instance()->LatestDungeonRound = -1;
}

// Row i stands for round i + 1. With DrawMaxRound 3 and no pass, rounds 1 to 3 show repeat goods
// and round 4 its first-time goods; one pass turns round 4 to repeat goods as well, and
// DrawMaxRound 0 leaves all four as first-time.
TEST_F(DungeonSelectTest, ThePreviewShowsFirstTimeGoodsAboveTheHighestRewardedRound) {
    struct Case {
        int drawMaxRound, passedTimes;
        bool first[4];
    };
    const Case cases[] = {
        {3, 0, {false, false, false, true}},
        {3, 1, {false, false, false, false}},
        {0, 0, {true, true, true, true}},
    };
    int round = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawMaxRound) + "/" + std::to_string(c.passedTimes));
        Select("89201", round++);  // a new key each time, so the rows are rebuilt
        Record().DrawMaxRound = c.drawMaxRound;
        Record().PassedTimes = c.passedTimes;
        Preview().ShowDialog();
        // A fatal check, since the loop below indexes four rows without looking at the size.
        ASSERT_GE(Preview().rewardItems.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& row = Preview().rewardItems[i]->Data();
            EXPECT_EQ(row->IsFirstReward(), c.first[i]) << i + 1;
            // The A goods are the first-time ones and the B goods the repeat ones, so the item
            // must switch together with the flag.
            EXPECT_EQ(row->Item1(), c.first[i] ? row->AItem1 : row->BItem1);
        }
    }
}

TEST_F(DungeonSelectTest, ThePreviewIsRebuiltOnlyForAnotherKey) {
    Select("89101", 1);
    OpenChoice();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnReward")));
    EXPECT_TRUE(Shown("PanelRoot/DialogDungeonReward"));
    EXPECT_EQ(Preview().RebuildCount(), 1);
    int closed = 0;
    // The callback holds a reference to a local counter, so it is valid for the length of this
    // test.
    Preview().OnCloseBtnClick = [&closed](engine::GameObject*) { ++closed; };
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/DialogDungeonReward/BtnClose")));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown("PanelRoot/DialogDungeonReward"));
    Preview().ShowDialog();
    // The key is still 89101 round 1, so reopening keeps the rows already built.
    EXPECT_EQ(Preview().RebuildCount(), 1);
    Select("89101", 2);
    Preview().ShowDialog();
    // The dungeon is the same and the round alone differs, which is enough to make another key.
    EXPECT_EQ(Preview().RebuildCount(), 2);
    int rows = 0;
    // Counts active rows and not the size of the list, because a row object may stay in the list
    // while it is hidden.
    for (const auto& item : Preview().rewardItems) rows += item->GetGameObject()->ActiveSelf();
    EXPECT_EQ(rows, 4);  // the rows of 89101
}

// The three slots carry the same goods and differ in amount alone: 5 is shown, 0 is hidden and -1
// is shown. The test for hiding is therefore equality with zero, not "zero or less".
TEST_F(DungeonSelectTest, AZeroAmountSlotIsHiddenAndANegativeOneShown) {
    Select("89101", 1);
    Preview().ShowDialog();
    rewards::DungeonRewardItem& item = *Preview().rewardItems[0].Get();
    auto row = std::make_shared<data::DungeonRewardData>();
    row->BItem1 = "63002";
    row->BItem1Amount = 5;
    row->BItem2 = "63002";
    row->BItem2Amount = 0;
    row->BItem3 = "63002";
    row->BItem3Amount = -1;
    item.SetData(row);
    EXPECT_TRUE(item.reward1.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(item.reward2.Get()->GetGameObject()->ActiveSelf());
    // Icon and label are separate objects, so both have to be hidden or an amount would stand
    // without its icon.
    EXPECT_FALSE(item.reward2Label.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(item.reward3.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(item.reward3Label.Get()->GetGameObject()->ActiveSelf());
}

}  // namespace
