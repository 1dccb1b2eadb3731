// The sweep dialog: the multi-sweep count and labels by sweeps left, the payment checks in
// order, doubled drops before the VIP bonus, the rounds on their timer, the instant finish,
// summed totals, the effect, a level without record; and one sweep from the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/LevelData.h"
#include "src/data/VipData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelLevelSelect.h"
#include "src/rewards/LevelRakeDialog.h"
#include "tests/rewards/MenuRewardsFixture.h"

namespace {

constexpr const char* kLevel = "81101";
constexpr const char* kDialog = "PanelRoot/PanelLevelSelect/RakeDialog";

std::string Text(const char* key) { return core::LocalizationUtility::GetValue4(key); }

// Every test gets a level with fixed drops and prices, plenty of cards and energy, and no VIP
// privilege, then changes just the values it is about. Most tests call the dialog's button
// handlers directly and read its public fields; the last one goes through real clicks.
class LevelRakeTest : public rewardstest::MenuRewardsFixture {
protected:
    void SetUp() override {
        MenuRewardsFixture::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // asked for here before the facade is used.
        if (HasFatalFailure()) return;
        // The pointer leads to the level data the dialog itself works from, so a test can change
        // prices and drops through level_ after SetUp.
        level_ = D().Facade().GetLevelDataById(kLevel);
        ASSERT_NE(level_, nullptr);
        // one sure drop, no random groups: every round drops the same
        level_->MustDrop1 = "61001";
        level_->MustDropSum1 = 2;
        level_->MustDrop2 = "";
        level_->MustDropSum2 = 0;
        level_->MustDrop3 = "";
        level_->MustDropSum3 = 0;
        level_->RandomDropSum1 = level_->RandomDropMaxSpecies1 = 0;
        level_->RandomDropSum2 = level_->RandomDropMaxSpecies2 = 0;
        level_->Coin = 100;
        level_->Exp = 10;
        // One round costs one card and six energy, and five sweeps are allowed in total; the
        // record holds how many of them are used.
        level_->RakeCount = 5;
        level_->RakeCost = 1;
        level_->RakeEnergy = 6;
        Record().MaxStar = 3;
        Record().UnLock = true;
        Record().RakeCount = 0;
        D().Facade().SelectNormalLevel(*level_);
        Give("62003", 100);
        Give("63001", 500);
        // Collects the messages in order, which lets the tests compare the whole list and so
        // notice an extra message as well as a missing one.
        Dialog().OnMsgChange = [this](engine::GameObject*, const std::string& m) { messages_.push_back(m); };
        // Assigns through the reference, so the role's own VIP data goes back to defaults and a
        // test turns on the privileges it needs.
        Vip() = {};
    }
    // Dereferenced without a check, so the level must have a record when this is called.
    archive::LevelDataArchive& Record() { return *Archive().GetLevelDataArchive(kLevel, core::OnMiss::Log); }
    rewards::LevelRakeDialog& Dialog() { return *controller_->panelLevelSelect->levelRakeDialog.Get(); }
    data::VipData& Vip() { return *D().Facade().GetRoleVipData(); }
    int Held(const char* id) { return Archive().Add2SavePropData(id); }
    // Sets the holding to the given amount by adding or removing the difference; an equal amount
    // does nothing.
    void Give(const char* id, int amount) {
        const int now = Held(id);
        if (amount > now)
            D().Facade().AddPropAmount(id, amount - now, core::ObtainMethodType2::GateRewardRake);
        else if (amount < now)
            D().Facade().LostReward(id, now - amount, core::ObtainMethodType::RakeLevel);
    }
    std::string Label(const engine::Handle<engine::ui::Label>& l) { return l.Get()->text; }
    // The map with the dialog on it: its round timer counts only while it is shown.
    void ShowDialog() {
        controller_->ShowNextPanel(frontend::GameUIType::LevelSelect);
        Step();
        Dialog().EnterShow();
        Step();
    }
    // Plays frames until the run is over, at most `seconds` of game time.
    void Run(float seconds) { D().Step(static_cast<int>(seconds / 0.1f), 0.1f); }

    std::shared_ptr<data::LevelData> level_;
    std::vector<std::string> messages_;
};

// The multi-sweep takes the sweeps left, at most ten: 14 - 5 gives 9 and 20 - 5 gives 10. With
// none left, or fewer than none, it offers ten again, and the refusal comes when a button is
// pressed.
TEST_F(LevelRakeTest, MultiSweepsBySweepsLeft) {
    struct Case {
        int total, used, remaining, rounds;
    };
    const Case cases[] = {{5, 3, 2, 2}, {5, 4, 1, 1}, {14, 5, 9, 9}, {15, 5, 10, 10},
                          {20, 5, 15, 10}, {5, 5, 0, 10}, {5, 6, -1, 10}};
    Dialog().EnterShow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "," + std::to_string(c.used));
        level_->RakeCount = c.total;
        Record().RakeCount = c.used;
        // The labels are written by this call, so it must follow the new counts; otherwise they
        // would still show the case before.
        Dialog().RefreshPrepare();
        EXPECT_EQ(Dialog().GetMultiRounds(), c.rounds);
        EXPECT_EQ(Label(Dialog().rakeLeftLabel), std::to_string(c.remaining) + "/" + std::to_string(c.total));
        const std::string n = c.remaining == 0 ? "10" : std::to_string(c.rounds);
        EXPECT_EQ(Label(Dialog().rakeTitleLabel2), engine::Format(Text("TIP_RAKE_MSG1"), n));
        EXPECT_EQ(Label(Dialog().rakeTitleLabel4), engine::Format(Text("TIP_RAKE_MSG2"), n));
        EXPECT_EQ(Label(Dialog().ticketCostLabel2), "x" + std::to_string(c.rounds));
    }
    // none left: every button answers with the sweeps
    level_->RakeCount = 5;
    Record().RakeCount = 5;
    // Both privileges are on, so the four refusals below come from the missing sweeps and not from
    // a missing privilege.
    Vip().RakeOneKey1 = Vip().RakeOneKey2 = true;
    Dialog().OnBtnRake1Click(nullptr);
    Dialog().OnBtnRake2Click(nullptr);
    Dialog().OnBtnRake3Click(nullptr);
    Dialog().OnBtnRake4Click(nullptr);
    EXPECT_EQ(messages_, std::vector<std::string>(4, Text("TIP_RAKE_CHANCE")));
    EXPECT_EQ(Held("62003"), 100);
    // two left: the multi-sweep runs two rounds for two cards
    Record().RakeCount = 3;
    Dialog().OnBtnRake2Click(nullptr);
    EXPECT_EQ(Held("62003"), 98);
    EXPECT_EQ(Dialog().rakeRoundCount, 2);
}

// Sweeps are checked first, then cards, then energy: the first case lacks all three and reports
// the sweeps. The last case has exactly the six energy needed, so the limit itself is enough.
TEST_F(LevelRakeTest, PaymentChecksInOrderSpendNothingOnAFailure) {
    struct Case {
        const char* name;
        int used, cards, energy;
        const char* message;  // null: paid
    };
    const Case cases[] = {
        {"no sweeps and no cards", 5, 0, 0, "TIP_RAKE_CHANCE"},
        {"no cards and no energy", 0, 0, 0, "TIP_RAKE_CARD"},
        {"cards but energy short", 0, 10, 5, "TIP_RAKE_ENERGY"},
        {"enough of all", 0, 10, 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case because the whole list is compared.
        messages_.clear();
        Record().RakeCount = c.used;
        Give("62003", c.cards);
        Give("63001", c.energy);
        const bool paid = Dialog().TryPaySweep(1, 1);
        EXPECT_EQ(paid, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(messages_, std::vector<std::string>{Text(c.message)});
            // All three balances are checked, so a payment that took the cards before finding the
            // energy short would show up here.
            EXPECT_EQ(Held("62003"), c.cards);
            EXPECT_EQ(Held("63001"), c.energy);
            EXPECT_EQ(Record().RakeCount, c.used);
        } else {
            EXPECT_EQ(Held("62003"), c.cards - 1);
            EXPECT_EQ(Held("63001"), 0);
            EXPECT_EQ(Record().RakeCount, 1);
        }
    }
}

// Button 3 runs one doubled round. At a RakeCost of 2 it takes six cards, which leaves 94 of 100.
TEST_F(LevelRakeTest, ADoubledSweepDoublesEachDropBeforeTheVipBonus) {
    level_->RakeCost = 2;
    Vip().CoinPlus1 = 50;
    Dialog().EnterShow();
    Dialog().OnBtnRake3Click(nullptr);
    EXPECT_EQ(Held("62003"), 94);
    // The round's drops are already there right after the click, before a frame has passed.
    ASSERT_EQ(Dialog().rakeRounds.size(), 1u);
    const auto& round = *Dialog().rakeRounds[0];
    EXPECT_EQ(round.CoinDrop()->amount, 300);  // 100 doubled, then 50 percent more
    // 10 doubled; the coin bonus does not touch experience.
    EXPECT_EQ(round.ExpDrop()->amount, 20);
    ASSERT_EQ(round.OtherDrops().size(), 1u);  // the blank sure drops are left out
    EXPECT_EQ(round.OtherDrops()[0]->amount, 4);
}

TEST_F(LevelRakeTest, TenRoundsEveryOneAndAHalfSecondsCompleteOnce) {
    level_->RakeCount = 15;
    // Allows the multi-sweep button. With 15 sweeps left, the run is cut to ten rounds.
    Vip().RakeOneKey1 = true;
    ShowDialog();
    const int coins = Held("63002");
    Dialog().OnBtnRake2Click(nullptr);
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Raking"));
    // The dialog cannot be closed by its button while the rounds are running.
    EXPECT_FALSE(Shown(std::string(kDialog) + "/BtnClose"));
    // Starts with the label of round 1, so that round is counted and back() below has an element
    // to read.
    std::vector<std::string> shown{Label(Dialog().roundLabel)};
    float elapsed = 0.0f;
    // The 20 second limit ends the loop even if the run never finishes, and the checks below then
    // fail instead of the test hanging.
    while (elapsed < 20.0f && Shown(std::string(kDialog) + "/Raking")) {
        D().Step(1, 0.1f);
        elapsed += 0.1f;
        const std::string now = Label(Dialog().roundLabel);
        if (now != shown.back()) shown.push_back(now);
    }
    ASSERT_EQ(shown.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], engine::Format(Text("TIP_RAKE_ROUND"), i + 1));
    // Ten rounds of 1.5 s make 15 s; the margin covers the 0.1 s frames and the float sum.
    EXPECT_NEAR(elapsed, 15.0f, 0.25f);
    EXPECT_EQ(Held("63002") - coins, 1000);  // granted once
    // More time after the end shows that the finished timer does not grant the 1000 coins again.
    Run(5.0f);
    EXPECT_EQ(Held("63002") - coins, 1000);
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Finish"));
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Prepare"));
}

TEST_F(LevelRakeTest, FinishDuringRoundTwoGrantsAllTenOnlyWithTheInstantPrivilege) {
    level_->RakeCount = 20;
    Vip().RakeOneKey1 = true;
    ShowDialog();
    const int coins = Held("63002");
    Dialog().OnBtnRake2Click(nullptr);
    // Two seconds lie between the first change at 1.5 s and the next at 3 s, so round 2 is
    // showing.
    Run(2.0f);
    ASSERT_EQ(Label(Dialog().roundLabel), engine::Format(Text("TIP_RAKE_ROUND"), 2));
    Dialog().OnBtnFinishClick(nullptr);
    EXPECT_EQ(messages_, std::vector<std::string>{Text("TIP_VIP_RAKE_INSTANT")});
    // The refused finish pays out nothing, not even the round already played.
    EXPECT_EQ(Held("63002"), coins);
    Vip().RakeInstant = true;
    Dialog().OnBtnFinishClick(nullptr);
    EXPECT_EQ(Held("63002") - coins, 1000);
    // Ten rounds of two each. The holding before the run is not recorded, so this is a lower
    // bound.
    EXPECT_EQ(Held("61001") >= 20, true);
    EXPECT_EQ(Label(Dialog().totalCoinAmountLabel), "x1000");
    Run(20.0f);  // the stopped timer grants nothing more
    EXPECT_EQ(Held("63002") - coins, 1000);
}

TEST_F(LevelRakeTest, TwoRoundsOfOneGoodsShowOneSummedCell) {
    Vip().RakeOneKey1 = true;
    Vip().RakeInstant = true;
    // Three of five used leaves two, so the multi-sweep runs two rounds.
    Record().RakeCount = 3;
    ShowDialog();
    const int held = Held("61001");
    Dialog().OnBtnRake2Click(nullptr);
    Dialog().OnBtnFinishClick(nullptr);
    // Totals are keyed by goods id, so two rounds of two become one entry of 4. Coins and
    // experience are not among them.
    ASSERT_EQ(Dialog().totalDrops.size(), 1u);
    EXPECT_EQ(Dialog().totalDrops.at("61001")->amount, 4);
    EXPECT_EQ(Held("61001") - held, 4);
    int cells = 0;
    // Hidden cells are left out of the count.
    for (engine::GameObject* cell : UI(std::string(kDialog) + "/Finish/Grid")->GetChildren())
        cells += cell->ActiveSelf();
    EXPECT_EQ(cells, 1);
    EXPECT_TRUE(UI(std::string(kDialog) + "/Finish/Grid/61001") != nullptr);
}

TEST_F(LevelRakeTest, ARoleLevelUpSuppressesTheFinishEffect) {
    // Counts the active children named Effect. The one that is in the dialog from the start is
    // inactive and adds nothing.
    auto effects = [this] {
        int n = 0;
        for (engine::GameObject* child : UI(std::string(kDialog) + "/Finish")->GetChildren())
            n += child->GetName() == "Effect" && child->ActiveSelf();
        return n;
    };
    Vip().RakeInstant = true;
    ShowDialog();
    EXPECT_FALSE(UI(std::string(kDialog) + "/Finish/Effect")->ActiveSelf());
    Dialog().OnBtnRake1Click(nullptr);
    Dialog().OnBtnFinishClick(nullptr);
    EXPECT_EQ(effects(), 1);
    // Raised before the click, because the click already works out the round's drops.
    level_->Exp = 1000000;
    Dialog().OnBtnRake1Click(nullptr);
    const int roleLevel = Role().RoleLevel;
    Dialog().OnBtnFinishClick(nullptr);
    // Fatal, since without a level-up the unchanged effect count below would prove nothing.
    ASSERT_GT(Role().RoleLevel, roleLevel);
    EXPECT_EQ(effects(), 1);
}

// With its record removed the level counts as having no sweeps, so both the plain and the doubled
// button give the sweeps message and no card is spent. Record() must not be called after the
// removal.
TEST_F(LevelRakeTest, ALevelWithoutRecordOffersNothing) {
    Archive().LevelDatas().Remove(kLevel);
    Dialog().EnterShow();
    EXPECT_TRUE(Logged("未检索到"));
    Dialog().OnBtnRake1Click(nullptr);
    Dialog().OnBtnRake3Click(nullptr);
    EXPECT_EQ(messages_, std::vector<std::string>(2, Text("TIP_RAKE_CHANCE")));
    EXPECT_EQ(Held("62003"), 100);
}

TEST_F(LevelRakeTest, SweepOnceFromTheMap) {
    // The stars given in SetUp are taken away first, so the sweep button depends on the three-star
    // pass recorded next.
    Record().MaxStar = 0;
    Record().RecordLevelPass(3);
    controller_->ShowNextPanel(frontend::GameUIType::LevelSelect);
    Step();
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelLevelSelect/BtnRake")));
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/Prepare/BtnRake1")));
    EXPECT_EQ(Held("62003"), 99);
    EXPECT_EQ(Held("63001"), 494);
    // Long enough for the single 1.5 s round to end without the instant finish.
    Run(2.0f);
    EXPECT_TRUE(Shown(std::string(kDialog) + "/Finish"));
    // The level's plain 100 coins and 10 experience, as no VIP bonus is set.
    EXPECT_EQ(D().LabelText(PathOf(std::string(kDialog) + "/Finish/TotalCoin")), "x100");
    EXPECT_EQ(D().LabelText(PathOf(std::string(kDialog) + "/Finish/TotalExp")), "x10");
}

}  // namespace
