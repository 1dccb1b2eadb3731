// The ends of a battle in the sample chapter: the win panel with the card choice and the level-up
// card, the revive panel and its paths, the fail panel, and the uncharted points.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/battle/PassController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/battle_ui/PanelBattleDungeonOver.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/battle_ui/PanelBattleLevelUp.h"
#include "src/battle_ui/PanelBattleRevive.h"
#include "src/battle_ui/PanelBattleUnchartedOver.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/battle_ui/WidgetAtkStatistic.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/DungeonKey.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "engine/ui/Label.h"
#include "src/data/RewardData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/PanelLevelUp.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/ChooseCardItem.h"
#include "src/rewards/DungeonRewardItem.h"
#include "src/rewards/RewardItem.h"
#include "tests/battle_ui/PointerActions.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle_ui::FailType;
using battle_ui::GameState;

// Starts a test inside a loaded battle of level 81101 and gives it shortcuts to the panels. The
// accessors look their target up on each call instead of keeping a pointer, so they still work
// after a test has entered the chapter a second time.
class BattleEnd : public testsupport::BattleFixture {
protected:
    // The order matters: the archive is loaded first, the level is picked next, and the scene is
    // entered last so that it opens with that level. A failed ASSERT in SetUp makes googletest
    // skip the test body, so the tests use UI() without a check of their own.
    void SetUp() override {
        BattleFixture::SetUp();
        LoadArchive();
        Helper().SelectNormalLevel(*Helper().GetLevelDataById("81101"));
        EnterScene("Chapter1", 4);
        ASSERT_NE(UI(), nullptr);
    }
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    // Needs a loaded archive, which SetUp provides before a test body runs.
    archive::PlayerArchive& Archive() { return *Helper().PlayerArchive; }
    battle_ui::PanelBattleRevive& Revive() { return *UI()->panelBattleRevive.Get(); }
    // Brings the coin count to exactly `value` by adding or taking the difference through the
    // helper's calls, instead of writing the count. From 3 coins, a value of 0 takes 3 and a value
    // of 100 adds 97; an equal value calls neither.
    void SetReviveCoins(int value) {
        const int now = Archive().Revive();
        if (value > now) Helper().AddPropAmount("62002", value - now, core::ObtainMethodType2::GateReward);
        if (value < now) Helper().LostReward("62002", now - value, core::ObtainMethodType::Battle);
    }
    // Works by difference like SetReviveCoins, but on the archive itself: with 800 held, a value
    // of 100 takes 700.
    void SetHot(int value) {
        const int now = Archive().HotDiamond();
        if (value > now) Archive().AddHotDiamond(value - now);
        if (value < now) Archive().LostHotDiamond(now - value);
    }
    // The revive button of the panel shown: the free/coin one while a free revive or a coin is
    // left, else the purchase one.
    void TapRevive(bool freeOrCoin) {
        // The caller names the button and nothing here looks at coins or free revives, so a test
        // can tap the coin button even when the coins do not cover the cost.
        battletest::Tap(freeOrCoin ? Revive().goOkBtnFree.Get() : Revive().goOkBtnCharge.Get(),
                        freeOrCoin ? "the free/coin revive button" : "the purchase revive button");
    }
    // The purchase dialog opened by a revive button, a frame later as a player sees it.
    void OpenReviveDialog() {
        TapRevive(false);
        Step(1);
    }
    frontend::ConfirmDialog& ReviveDialog() { return *UI()->reviveDialog.Get(); }
    void ExpectEntrySceneLoaded() {
        // The scene change is checked two frames after the tap that caused it. A test that goes on
        // after this must enter a battle again before it uses UI() again.
        Step(2);
        EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
    }
    // The text of the label at `path` under `root`, as the player reads it.
    static std::string TextAt(const engine::GameObject* root, std::string_view path) {
        // A null root, a wrong path and an object without a label all end in the same placeholder
        // text instead of a crash, so the failed comparison prints the path that was looked for,
        // such as "<no label at Title>".
        const engine::GameObject* o = root != nullptr ? root->FindChild(path) : nullptr;
        const auto* label = o != nullptr ? o->GetComponent<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->text : "<no label at " + std::string(path) + ">";
    }
    // Takes the panels' handle fields as they are and leaves the null case to the overload above.
    static std::string TextAt(const engine::Handle<engine::GameObject>& root, std::string_view path) {
        return TextAt(root.Get(), path);
    }
    // Expected texts come from the same localization table as the panels, so the tests hold for
    // whatever wording the table has.
    static std::string Text(const char* key) { return core::LocalizationUtility::GetValue4(key); }
    // "name amount" of every reward cell a grid shows, in its order.
    static std::vector<std::string> ShownCells(const engine::GameObject* grid) {
        // Hidden children are skipped, so the result counts what the player sees and not what the
        // grid happens to hold. The "x" in front of an amount comes from the label itself, as in
        // "x0".
        std::vector<std::string> out;
        const engine::Transform* parent = grid->GetTransform();
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            const engine::GameObject* cell = parent->GetChild(i)->GetGameObject();
            if (!cell->ActiveSelf()) continue;
            out.push_back(TextAt(cell, "Name") + " " + TextAt(cell, "Amount"));
        }
        return out;
    }
};

// The price rises with each revive inside one battle, so the whole run must stay in the same
// battle; a new one would not test the sequence. The 100 coins cover the total of 34, which keeps
// every tap on the coin path and away from the purchase dialog.
TEST_F(BattleEnd, CoinRevivesOfOneBattleCostOneThreeFiveSevenThenNine) {
    SetReviveCoins(100);
    int coins = 100;
    // The second 9 proves the cap: the price stops rising after the fifth revive. The coins go 99,
    // 96, 91, 84, 75, 66.
    for (int cost : {1, 3, 5, 7, 9, 9}) {
        UI()->ShowRevivePanel(FailType::PlayerDeath);
        // Without the Revive state the tap below would act on a panel that is not open, so the
        // test stops here.
        ASSERT_EQ(UI()->GetGameState(), GameState::Revive);
        EXPECT_EQ(Revive().GetReviveCost(), cost);
        TapRevive(true);
        coins -= cost;
        EXPECT_EQ(Archive().Revive(), coins);
        EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    }
}

// How the player leaves the revive panel. BuyEnough and BuyShort are the same taps; the hot
// diamonds of the case decide how they end.
enum class Way { Coins, BuyEnough, BuyShort, BuyWhilePaying, Countdown, Close, Close2, DialogClose };

// One way through the revive panel with the balances before and after it. The last two members
// default to a player death, so a row names them just for another reason, and then both must
// change together because the key is the text expected for that reason.
struct ReviveCase {
    const char* name;
    Way way;
    int coins;
    int hot;
    GameState reached;
    int coinsAfter;
    int hotAfter;
    FailType reason = FailType::PlayerDeath;
    const char* reasonKey = "TIP_FAIL_REASON_PLAYER_DEATH";
};

class RevivePaths : public BattleEnd, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(RevivePaths, EndInPlayOrInTheFailPanel) {
    const ReviveCase& c = GetParam();
    // Both balances are set before the panel opens, because the panel's labels are compared with
    // them one frame later.
    SetReviveCoins(c.coins);
    SetHot(c.hot);
    UI()->ShowRevivePanel(c.reason);
    Step(1);
    EXPECT_EQ(TextAt(Revive().goPanelBattleRevive, "Title"), Text("UI_TITLE_REVIVE"));
    EXPECT_EQ(TextAt(Revive().goPanelBattleRevive, "Reason"), Text(c.reasonKey));
    EXPECT_EQ(TextAt(Revive().goPanelBattleRevive, "ReviveCommon/CostLabel"), std::to_string(Revive().GetReviveCost()))
        << "the price shows from the first show";
    EXPECT_EQ(TextAt(Revive().goPanelBattleRevive, "ReviveCommon/HasLabel"), std::to_string(c.coins));
    frontend::ConfirmDialog* dialog = UI()->reviveDialog.Get();
    // The dialog is looked up before the switch and must exist even on the ways that do not open
    // it.
    ASSERT_NE(dialog, nullptr);
    switch (c.way) {
        case Way::Coins: TapRevive(true); break;
        // One tap sequence serves both. With 800 hot diamonds the purchase takes 500, leaves 300
        // and a coin, and the battle goes on; with 100 it cannot be paid, nothing is taken and the
        // battle is lost.
        case Way::BuyEnough:
        case Way::BuyShort:
            OpenReviveDialog();
            ASSERT_TRUE(dialog->GetGameObject()->ActiveSelf());
            battletest::Tap(dialog->goOkBtn.Get(), "the revive dialog's OK");
            break;
        case Way::BuyWhilePaying:
            OpenReviveDialog();
            // The flag is raised after the dialog is open and for the OK tap alone, so it is the
            // purchase that meets a payment in progress. It must be lowered again at once, since
            // the instance is shared and would carry the flag into later tests.
            platform::OskelAppUtil::Instance()->IsPaying = true;
            battletest::Tap(dialog->goOkBtn.Get(), "the revive dialog's OK");
            platform::OskelAppUtil::Instance()->IsPaying = false;
            break;
        // A frame is a quarter of a second, so 24 frames make the 6 s. Another Step before the
        // switch would shift this count.
        case Way::Countdown: Step(23); break;  // 6 s of frames, with the one above
        case Way::Close: battletest::Tap(Revive().goCloseBtn.Get(), "the revive panel's close"); break;
        case Way::Close2: battletest::Tap(Revive().goCloseBtn2.Get(), "the revive panel's second close"); break;
        case Way::DialogClose:
            OpenReviveDialog();
            battletest::Tap(dialog->goCloseBtn.Get(), "the revive dialog's close");
            break;
    }
    // These checks are shared by every way, so a new way needs a new row with its balances and no
    // new code here.
    EXPECT_EQ(UI()->GetGameState(), c.reached);
    EXPECT_EQ(Archive().Revive(), c.coinsAfter);
    EXPECT_EQ(Archive().HotDiamond(), c.hotAfter);
    // However the panel was left, its countdown must have stopped; one still running could expire
    // after the player is back in the fight.
    EXPECT_FALSE(Revive().IsTimerStarted());
    const battle_ui::PanelBattleFail& fail = *UI()->panelBattleFail.Get();
    EXPECT_EQ(fail.goPanelBattleFail.Get()->ActiveSelf(), c.reached == GameState::Fail);
    if (c.reached == GameState::Fail) {
        // The fail panel's labels are read one frame after it opens, as with the revive panel
        // above.
        Step(1);
        EXPECT_EQ(TextAt(fail.goPanelBattleFail, "Title"), Text("UI_TITLE_BATTLE_FAIL"));
        EXPECT_EQ(TextAt(fail.goPanelBattleFail, "Reason"), Text(c.reasonKey)) << "a declined revive keeps the reason";
    }
}

// The expected numbers follow from two prices: the first revive of a battle costs 1 coin, so 2
// coins leave 1, and a purchase costs 500 hot diamonds. In the rows that end in Fail both balances
// stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Battle, RevivePaths,
    ::testing::Values(ReviveCase{"coins", Way::Coins, 2, 0, GameState::Normal, 1, 0},
                      ReviveCase{"buy", Way::BuyEnough, 0, 800, GameState::Normal, 1, 300},
                      ReviveCase{"buy short", Way::BuyShort, 0, 100, GameState::Fail, 0, 100},
                      ReviveCase{"buy while paying", Way::BuyWhilePaying, 0, 800, GameState::Fail, 0, 800},
                      ReviveCase{"countdown", Way::Countdown, 3, 0, GameState::Fail, 3, 0, FailType::TimeOut,
                                 "TIP_FAIL_REASON_TIME_OUT"},
                      ReviveCase{"close", Way::Close, 3, 0, GameState::Fail, 3, 0},
                      ReviveCase{"second close", Way::Close2, 3, 0, GameState::Fail, 3, 0, FailType::KillHostage,
                                 "TIP_FAIL_REASON_KILL_HOSTAGE"},
                      ReviveCase{"dialog close", Way::DialogClose, 0, 800, GameState::Fail, 0, 800},
                      ReviveCase{"revive declined keeps the reason", Way::Close, 3, 0, GameState::Fail, 3, 0,
                                 FailType::VipGone, "TIP_FAIL_REASON_VIP_GONE"}),
    [](const auto& info) {
        // Googletest accepts only letters, digits and underscores in these names, so the spaces
        // are replaced: "buy while paying" becomes "buy_while_paying". The results must also
        // differ from each other.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Guards against an OK handler that piles up with each opening of the dialog. One purchase per
// round takes 500 twice and leaves 1000 of the 2000; a handler added a second time would buy twice
// in round two and leave 500.
TEST_F(BattleEnd, TheReviveDialogOpenedTwiceStartsOnePurchasePerOk) {
    SetReviveCoins(0);
    SetHot(2000);
    for (int round = 0; round < 2; ++round) {
        UI()->ShowRevivePanel(FailType::PlayerDeath);
        OpenReviveDialog();
        battletest::Tap(ReviveDialog().goOkBtn.Get(), "the revive dialog's OK");
        EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
        // The bought coin is spent by the next paid revive's purchase path only when short.
        SetReviveCoins(0);
    }
    EXPECT_EQ(Archive().HotDiamond(), 1000);
}

// Follows a win in the order the player meets it: rewards granted, card choice, win panel,
// level-up card, exit. Each stage depends on the state the stage before has left, so the steps
// cannot be reordered.
TEST_F(BattleEnd, AWinGrantsOnceOffersTheCardsAndLeavesThroughTheLevelUpCard) {
    const auto level = Helper().GetCurrentLevelData();
    ASSERT_NE(level, nullptr);
    battle_ui::PanelBattleWin& win = *UI()->panelBattleWin.Get();
    // Read before the panel opens, because ShowWinPanel itself pays out the rewards.
    const int coinBefore = Archive().Coin();
    UI()->ShowWinPanel();
    ASSERT_EQ(UI()->GetGameState(), GameState::Win);
    // A reference to the panel's own list, not a copy, so the later comparisons see the list as it
    // then stands.
    const data::RewardList& granted = win.GrantedRewards();
    ASSERT_FALSE(granted.empty());
    // Coins may come in more than one reward, so the entries are added up before the balance is
    // compared.
    int coinGranted = 0;
    for (const auto& r : granted)
        if (r->goodsID == "63002") coinGranted += r->amount;
    EXPECT_EQ(Archive().Coin(), coinBefore + coinGranted);
    // Called directly to act out a panel that is shown again; the balance must not move a second
    // time.
    win.EnterShow();
    EXPECT_EQ(Archive().Coin(), coinBefore + coinGranted) << "a second show grants nothing";

    // The default cloud record leaves the card choice on: the win panel waits for it.
    Step(1);
    battle_ui::PanelChooseCard* cards = win.chooseCard.Get();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(win.goPanelBattleWin.Get()->ActiveSelf());
    rewards::ChooseCardItem* first = cards->cardItems.front().Get();
    // The first tap makes the choice. The tap on the second card comes while the choice is already
    // made and must leave ChosenCard as it was.
    battletest::Tap(first->GetGameObject(), "the first card");
    ASSERT_EQ(cards->ChosenCard(), first);
    battletest::Tap(cards->cardItems[1].Get()->GetGameObject(), "the second card");
    EXPECT_EQ(cards->ChosenCard(), first) << "one flip only";
    // After 1.5 s the cards that were not chosen are open too, so the player sees what else was
    // there.
    Step(6);
    for (const auto& card : cards->cardItems) EXPECT_TRUE(card.Get()->IsOpen());
    // Closing the cards is what brings up the win panel, which was hidden until now.
    battletest::Tap(cards->CloseButton(), "the cards' close");
    EXPECT_TRUE(win.goPanelBattleWin.Get()->ActiveSelf());
    Step(1);
    EXPECT_EQ(TextAt(win.goPanelBattleWin, "Title"), Text("UI_TITLE_BATTLE_WIN"));
    // One cell per granted reward, each with its amount.
    std::vector<std::string> shown;
    // The amount is what follows the last space, since a name may hold spaces itself: "Big Box x5"
    // gives "x5".
    for (const std::string& cell : ShownCells(win.rewardGrid.Get()->GetGameObject()))
        shown.push_back(cell.substr(cell.rfind(' ') + 1));
    std::vector<std::string> amounts;
    for (const auto& r : granted) amounts.push_back("x" + std::to_string(r->amount));
    // Both lists are sorted because the grid need not show the rewards in the order they were
    // granted. Equal amounts still count separately, so a missing or doubled cell is noticed.
    std::sort(shown.begin(), shown.end());
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(shown, amounts);

    // The flag is set by hand, so the test does not depend on the experience the level grants. It
    // must be set before OK is tapped, which is when the panel chooses between the card and
    // leaving.
    UI()->panelBattleLevelUp.Get()->SetHasLevelUp(true);
    battletest::Tap(win.goWinOkBtn.Get(), "the win panel's OK");
    frontend::PanelLevelUp* card = UI()->panelBattleLevelUp.Get()->panelLevelUp.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(win.goPanelBattleWin.Get()->ActiveSelf());
    Step(1);
    battletest::Tap(card->goOkBtn.Get(), "the level-up card's OK");
    // The battle counts as passed once the level-up card is confirmed, and the exit to the entry
    // scene follows from there.
    EXPECT_EQ(UI()->LevelState(), battle_ui::LevelState::Pass);
    ExpectEntrySceneLoaded();
}

TEST_F(BattleEnd, StarsShowUpToTheCountEarned) {
    battle_ui::PanelBattleWin& win = *UI()->panelBattleWin.Get();
    // The order goes down as well as up. After 3 stars the next show has 0, so a star left on from
    // the show before would be caught.
    for (int stars : {3, 0, 1, 2}) {
        UI()->GetPassController()->SetStars(stars);
        win.EnterShow();
        EXPECT_EQ(win.goStar1.Get()->ActiveSelf(), stars >= 1) << stars;
        EXPECT_EQ(win.goStar2.Get()->ActiveSelf(), stars >= 2) << stars;
        EXPECT_EQ(win.goStar3.Get()->ActiveSelf(), stars >= 3) << stars;
    }
}

// Every reason of a loss is worded on the fail panel, and either button leaves as failed.
TEST_F(BattleEnd, BothFailButtonsExitAsFailed) {
    struct Row {
        const char* button;
        FailType reason;
        const char* reasonKey;
    };
    const Row rows[] = {{"ok", FailType::PlayerDeath, "TIP_FAIL_REASON_PLAYER_DEATH"},
                        {"continue", FailType::TimeOut, "TIP_FAIL_REASON_TIME_OUT"},
                        {"ok", FailType::KillHostage, "TIP_FAIL_REASON_KILL_HOSTAGE"},
                        {"continue", FailType::VipGone, "TIP_FAIL_REASON_VIP_GONE"},
                        {"ok", FailType::Identity, "TIP_FAIL_REASON_IDENTITY"}};
    // Collects the shown texts over all rows, so that after the loop they can be compared with
    // each other.
    std::vector<std::string> reasons;
    for (const Row& row : rows) {
        // Adds the reason key to the message of any failure inside this pass of the loop.
        SCOPED_TRACE(row.reasonKey);
        // The first row uses the battle that SetUp opened. The others need a fresh one, because
        // the tap at the end of the previous pass has left for the entry scene. The address
        // comparison works because `row` is a reference into the array.
        if (&row != &rows[0]) {
            Helper().SelectNormalLevel(*Helper().GetLevelDataById("81101"));
            EnterScene("Chapter1", 4);
        }
        UI()->ShowFailPanel(row.reason);
        Step(1);
        // Looked up in each pass, as the panel belongs to the battle just entered.
        battle_ui::PanelBattleFail& fail = *UI()->panelBattleFail.Get();
        ASSERT_TRUE(fail.goPanelBattleFail.Get()->ActiveSelf());
        EXPECT_EQ(TextAt(fail.goPanelBattleFail, "Title"), Text("UI_TITLE_BATTLE_FAIL"));
        const std::string reason = TextAt(fail.goPanelBattleFail, "Reason");
        EXPECT_EQ(reason, Text(row.reasonKey));
        EXPECT_NE(reason, row.reasonKey) << "worded, not a key";
        reasons.push_back(reason);
        battletest::Tap(std::string(row.button) == "ok" ? fail.goFailOkBtn.Get() : fail.goFailContinueBtn.Get(), row.button);
        EXPECT_EQ(UI()->LevelState(), battle_ui::LevelState::Fail) << row.button;
        ExpectEntrySceneLoaded();
    }
    // std::unique drops only neighbouring duplicates, so the texts are sorted first. When it
    // returns the old end, no two were equal.
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(std::unique(reasons.begin(), reasons.end()), reasons.end()) << "each reason reads differently";
}

// The points of a run, the amounts expected from the first and the second draw, and the points
// left after both.
struct FragmentCase {
    int points;
    int draws1;
    int draws2;
    int left;
};

class UnchartedFragments : public BattleEnd, public ::testing::WithParamInterface<FragmentCase> {};

// With 2600 points the first draw gives one fragment for 1000, although the points would cover
// two. The remaining 1600 pay for three at 500 each and leave 100. With 999 the first draw gives
// nothing, passes all 999 on, and the second gives one and leaves 499.
TEST_P(UnchartedFragments, DrawTheFirstKindOnceThenTheSecond) {
    const FragmentCase& c = GetParam();
    battle_ui::PanelBattleUnchartedOver& panel = *UI()->panelBattleUnchartedOver.Get();
    // Adds up amounts instead of counting entries, since one entry can stand for several
    // fragments. Both draws add to the same list, so `from` selects where the counting starts.
    auto drawn = [&](std::size_t from) {
        int sum = 0;
        for (std::size_t i = from; i < panel.Rewards().size(); ++i) sum += panel.Rewards()[i]->amount;
        return sum;
    };
    const int left = panel.DrawFragments(c.points, 1000, 1, 1, "66101-66102");
    EXPECT_EQ(drawn(0), c.draws1);
    // Must be read between the two draws: it marks where the entries of the second one begin.
    const std::size_t second = panel.Rewards().size();
    EXPECT_EQ(panel.DrawFragments(left, 500, 0, 3, "66101-66102-66103"), c.left);
    EXPECT_EQ(drawn(second), c.draws2);
    EXPECT_LE(panel.Rewards().size() - second, 3u) << "a split of k entries at most";
}

INSTANTIATE_TEST_SUITE_P(Battle, UnchartedFragments,
                         ::testing::Values(FragmentCase{999, 0, 1, 499}, FragmentCase{1500, 1, 1, 0},
                                           FragmentCase{2600, 1, 3, 100}));

// The three chest kinds together come to 160 coins and 10 diamonds once the points are divided.
// The sums are kept as points, so the divisors have to be applied before comparing.
TEST_F(BattleEnd, ChestKillsBecomeCoinAndDiamondPoints) {
    battle_ui::PanelBattleUnchartedOver& panel = *UI()->panelBattleUnchartedOver.Get();
    auto chest = [](int subType) {
        data::EnemySkinData skin;
        skin.RoleType = data::RoleType::EnemyBox;
        skin.SubType = subType;
        return skin;
    };
    panel.AddChestKills(chest(10), 3);
    panel.AddChestKills(chest(12), 1);
    panel.AddChestKills(chest(21), 2);
    // Same sub type as the first chest, but another role type. Its five kills must add nothing,
    // which shows that the role type is tested and not the sub type alone.
    data::EnemySkinData enemy = chest(10);
    enemy.RoleType = data::RoleType::EnemyVip;
    panel.AddChestKills(enemy, 5);
    EXPECT_EQ(panel.coinPoints / panel.coinDivisor, 160);
    EXPECT_EQ(panel.diamondPoints / panel.diamondDivisor, 10);
    EXPECT_EQ(panel.fragmentPoints, 0);
}

TEST_F(BattleEnd, AnUnchartedRunWithoutChestsListsCoinZeroAndDiamondZero) {
    battle_ui::PanelBattleUnchartedOver& panel = *UI()->panelBattleUnchartedOver.Get();
    panel.EnterShow();
    // The first two places belong to coins and diamonds even when both are 0. More rewards may
    // follow, so the test asks for at least two; it must stop on fewer, because both are indexed
    // below.
    ASSERT_GE(panel.Rewards().size(), 2u);
    EXPECT_EQ(panel.Rewards()[0]->goodsID, "63002");
    EXPECT_EQ(panel.Rewards()[0]->amount, 0);
    EXPECT_EQ(panel.Rewards()[1]->goodsID, "63003");
    EXPECT_EQ(panel.Rewards()[1]->amount, 0);
    Step(1);
    EXPECT_EQ(TextAt(panel.goPanelBattleUnchartedOver, "Title"), Text("UI_TITLE_UNCHARTED_OVER"));
    const std::vector<std::string> shown = ShownCells(panel.contentGrid.Get()->GetGameObject());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], Text("PROP_NAME_63002") + " x0");
    EXPECT_EQ(shown[1], Text("PROP_NAME_63003") + " x0");
    EXPECT_EQ(shown.size(), panel.Rewards().size()) << "one cell per reward";
    battletest::Tap(panel.goOkBtn.Get(), "OK");
    ExpectEntrySceneLoaded();
}

// One dungeon run: the rounds played, the archive record before it, and what the result panel must
// grant. `name` becomes part of the test name, so it is written without spaces.
struct DungeonCase {
    const char* name;
    int startRound;
    int lastRound;  // the round failed, or the last round when every round was cleared
    bool fullClear;
    int drawMaxRound;
    int passedTimes;
    const char* sides;  // per granted row from the start round: A first-clear, B repeat
    int drawMaxAfter;
};

class DungeonResult : public BattleEnd, public ::testing::WithParamInterface<DungeonCase> {};

// A failed round earns nothing. Starting at 1 and failing in 3 grants rounds 1 and 2; with round 1
// already drawn the rows are B then A, and DrawMaxRound rises from 1 to 2.
TEST_P(DungeonResult, GrantsTheRoundsClearedInThisRun) {
    const DungeonCase& c = GetParam();
    data::DungeonKey key;
    key.ID = "89101";
    key.Round = c.lastRound;
    Helper().SelectDungeon(key);
    auto archive = Archive().GetDungeonDataArchive();
    ASSERT_NE(archive, nullptr);
    // The record is written directly, so a case can start from any history without playing it
    // first.
    archive->LastRound = c.lastRound;
    archive->DrawMaxRound = c.drawMaxRound;
    archive->PassedTimes = c.passedTimes;
    // Both are static members and outlive a test, so each case sets the two of them, even when the
    // value is false.
    core::GameHelper::DungeonStartRound = c.startRound;
    core::GameHelper::IsDungeonLastRoundCleared = c.fullClear;
    battle_ui::PanelBattleDungeonOver& panel = *UI()->panelBattleDungeonOver.Get();
    panel.EnterShow();
    std::string sides;
    // The rows must come in rising order without a gap, beginning with the start round.
    int round = c.startRound;
    for (const auto& row : panel.GrantedRows()) {
        EXPECT_EQ(row->dataKey.Round, round++);
        sides += row->IsFirstReward() ? 'A' : 'B';
    }
    EXPECT_EQ(sides, c.sides);
    Step(1);
    const engine::Handle<engine::GameObject>& root = panel.goPanelBattleDungeonOver;
    EXPECT_EQ(TextAt(root, "Title"), Text("UI_TITLE_DUNGEON_OVER"));
    const std::string roundText = Text("TIP_THE_ROUND");
    EXPECT_EQ(TextAt(root, "CurrentRound"),
              core::Utility::Text::Format(roundText, c.lastRound));
    std::vector<std::string> rowNames;
    const engine::Transform* grid = panel.contentGrid.Get()->GetTransform();
    for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
        const engine::GameObject* row = grid->GetChild(i)->GetGameObject();
        if (row->ActiveSelf()) rowNames.push_back(TextAt(row, "Name"));
    }
    std::vector<std::string> expectedNames;
    // The length of `sides` gives the number of rounds: a start round of 2 with "BBB" expects the
    // names of rounds 2, 3 and 4.
    for (int r = c.startRound; r < c.startRound + static_cast<int>(std::string(c.sides).size()); ++r)
        expectedNames.push_back(Text(("DUNGEON_REWARD_89101_" + std::to_string(r)).c_str()));
    EXPECT_EQ(rowNames, expectedNames) << "one row per round cleared, named by its round";
    // Fetched again so that the checks read the record the player archive holds after the panel
    // has run.
    archive = Archive().GetDungeonDataArchive();
    EXPECT_EQ(archive->DrawMaxRound, c.drawMaxAfter);
    // A full clear sends the dungeon back to round 1, counts one more pass and takes the flag
    // down. A failed run must leave the pass count alone.
    if (c.fullClear) {
        EXPECT_EQ(archive->LastRound, 1);
        EXPECT_EQ(archive->PassedTimes, c.passedTimes + 1);
        EXPECT_FALSE(core::GameHelper::IsDungeonLastRoundCleared);
    } else {
        EXPECT_EQ(archive->PassedTimes, c.passedTimes);
    }
    const std::size_t rows = panel.GrantedRows().size();
    panel.EnterShow();
    EXPECT_EQ(panel.GrantedRows().size(), rows) << "a second show grants nothing";
    battletest::Tap(panel.goOkBtn.Get(), "OK");
    ExpectEntrySceneLoaded();
}

// The last row shows that DrawMaxRound alone does not decide: it is 0 there, yet an earlier pass
// turns every round into a repeat.
INSTANTIATE_TEST_SUITE_P(
    Battle, DungeonResult,
    ::testing::Values(DungeonCase{"failed_in_the_first_round", 1, 1, false, 0, 0, "", 0},
                      DungeonCase{"failed_in_round_three", 1, 3, false, 1, 0, "BA", 2},
                      DungeonCase{"full_clear_from_round_two", 2, 4, true, 4, 0, "BBB", 4},
                      DungeonCase{"full_clear_after_a_pass", 1, 4, true, 0, 1, "BBBB", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the number of hot diamonds held when buy-all is tapped.
class BuyAll : public BattleEnd, public ::testing::WithParamInterface<int> {};

// After a flip the buy-all purchase grants every other card and the pay item's goods, also once
// the panel has closed; a shortage of hot diamonds grants nothing. Either way nothing stays
// pending: a late result for the same pay id grants nothing.
TEST_P(BuyAll, GrantsTheOtherCardsOnlyOnSuccess) {
    const int hot = GetParam();
    const bool enough = hot >= 2000;
    battle_ui::PanelBattleWin& win = *UI()->panelBattleWin.Get();
    UI()->ShowWinPanel();
    Step(1);
    battle_ui::PanelChooseCard& cards = *win.chooseCard.Get();
    ASSERT_TRUE(cards.GetGameObject()->ActiveSelf());
    battletest::Tap(cards.cardItems.front().Get()->GetGameObject(), "the first card");
    Step(6);
    // The chosen card is left out because it has been granted already, and cards without reward
    // data or with other goods do not change the coin balance.
    int othersCoin = 0;
    for (const auto& card : cards.cardItems)
        if (card.Get() != cards.ChosenCard() && card.Get()->RewardData && card.Get()->RewardData->goodsID == "63002")
            othersCoin += card.Get()->RewardData->amount;
    // Set after the win and the flip, so their grants cannot disturb the amount. The coin balance
    // is read at this point for the same reason.
    SetHot(hot);
    const int coinBefore = Archive().Coin();
    battletest::Tap(cards.goOkNormal.Get(), "the buy-all button");
    EXPECT_FALSE(cards.GetGameObject()->ActiveSelf());
    EXPECT_TRUE(win.goPanelBattleWin.Get()->ActiveSelf());
    // On success the coins grow by those on the other cards plus 20000 from the pay item.
    EXPECT_EQ(Archive().Coin(), enough ? coinBefore + othersCoin + 20000 : coinBefore);
    EXPECT_EQ(Archive().HotDiamond(), enough ? hot - 2000 : hot);
    frontend::ConfirmDialog* dialog = UI()->confirmDialog.Get();
    ASSERT_NE(dialog, nullptr);
    // The text is part of the test because on a shortage the dialog may be open with another
    // message; only the "got" message counts as success.
    EXPECT_EQ(dialog->GetGameObject()->ActiveSelf() && dialog->contentLabel.Get()->text ==
                                                           core::LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"),
              enough);
    const int coinAfter = Archive().Coin();
    // Repeats a success result for the same pay id by hand, as if it arrived late. The coins must
    // stay where they are.
    platform::OskelAppUtil::Instance()->OnPayStateChanged.Raise(std::string("2008"), platform::PayResType::Succ);
    EXPECT_EQ(Archive().Coin(), coinAfter);
}

// One value above the price of 2000, which leaves 1000, and one below it, which stays at 100.
INSTANTIATE_TEST_SUITE_P(Battle, BuyAll, ::testing::Values(3000, 100));

// VIP rank 1 allows one free revive a day in a normal level and none in the uncharted mode.
TEST_F(BattleEnd, AVipFreeReviveSpendsNoCoinsOutsideTheUnchartedMode) {
    Archive().RoleVipData()->Level = 1;
    SetReviveCoins(3);
    ASSERT_TRUE(Revive().CanFreeRevive());
    UI()->ShowRevivePanel(FailType::PlayerDeath);
    // The same button serves free revives and coins. With a free one left the 3 coins stay
    // untouched and the daily counter goes up instead.
    TapRevive(true);
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_EQ(Archive().Revive(), 3);
    EXPECT_EQ(Archive().RoleVipData()->TodayRevive1, 1);
    EXPECT_FALSE(Revive().CanFreeRevive()) << "one a day";

    // The counter is cleared first, so the refusal that follows comes from the mode and not from a
    // used-up day. The level type is put back at the end because the helper is shared between
    // tests.
    Archive().RoleVipData()->TodayRevive1 = 0;
    Helper().LevelType = core::LevelType::Uncharted;
    EXPECT_FALSE(Revive().CanFreeRevive());
    EXPECT_EQ(Revive().GetCanBuyCount(), 0);
    Helper().LevelType = core::LevelType::Normal;
}

TEST_F(BattleEnd, ADamageRowWithoutDataOrWithABlankIconIsHidden) {
    battle_ui::WidgetAtkStatistic& row = *UI()->panelBattleWin.Get()->atkStatistics.front().Get();
    struct Case {
        std::optional<std::string> icon;
        bool shown;
    };
    // The visible case comes first, so each later one has to hide a row that was filled before.
    // "0" and "null" count as blank, just like an empty text.
    for (const Case& c : {Case{"Head_Player", true}, Case{"0", false}, Case{"null", false}, Case{"", false},
                          Case{std::nullopt, false}}) {
        std::optional<battle::AtkStatisticData> data;
        if (c.icon) {
            data.emplace();
            data->Icon = *c.icon;
            data->Atk = 120;
        }
        row.SetItemData(data);
        row.Refresh();
        EXPECT_EQ(row.GetGameObject()->ActiveSelf(), c.shown) << c.icon.value_or("no data");
        if (c.shown) {
            EXPECT_EQ(row.atkCount.Get()->text, "120");
        }
    }
}

// The button is picked by having any coin left, while the cost is checked on the tap. With 2 coins
// against a cost of 3 the tap hides the panel and opens the purchase, takes no coin and keeps the
// battle in the Revive state.
TEST_F(BattleEnd, TwoCoinsAgainstACostOfThreeShowTheCoinButtonButOpenThePurchase) {
    SetReviveCoins(3);
    UI()->ShowRevivePanel(FailType::PlayerDeath);
    TapRevive(true);  // costs 1; the next costs 3
    ASSERT_EQ(Archive().Revive(), 2);
    UI()->ShowRevivePanel(FailType::PlayerDeath);
    EXPECT_TRUE(Revive().goFreeReviveBtnPanel.Get()->ActiveSelf());
    EXPECT_FALSE(Revive().goChargeReviveBtnPanel.Get()->ActiveSelf());
    TapRevive(true);
    EXPECT_TRUE(UI()->reviveDialog.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Revive().goPanelBattleRevive.Get()->ActiveSelf());
    EXPECT_EQ(Archive().Revive(), 2);
    EXPECT_EQ(UI()->GetGameState(), GameState::Revive);
}

}  // namespace
