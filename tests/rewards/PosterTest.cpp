// Purchase posters through the running entry scene: group data from order texts, the choice of
// a run, the three looks, the flow from a run to the answer, and the trigger gates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/GameUIType.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/GameInfoBase.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterGate.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/rewards/SmartPosterSetData.h"
#include "tests/support/GameDriver.h"

namespace {

using rewards::PayId4Poster;
using rewards::SmartPosterType;
using P = PayId4Poster;

// The numbers in an order text are not pay ids: 4 names PayID7, 11 names PayID17 and 12 names
// PayID18. In "4--99-11" the piece between 4 and 11 names no offer and is dropped without ending
// the read, so the offers on both sides of it stay in their order. "0", "null" and an empty text
// all give a group without offers.
TEST(SmartPosterSetDataTest, OrderTextsGiveTheOffersTheyName) {
    struct Case {
        const char* order;
        std::vector<PayId4Poster> offers;
    };
    const Case cases[] = {
        {"4-11-12", {P::PayID7_MonthCard, P::PayID17_Deluxe, P::PayID18_Senior}},
        {"4--99-11", {P::PayID7_MonthCard, P::PayID17_Deluxe}},
        {"0", {}},
        {"null", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const auto data = rewards::SmartPosterSetData::Create(SmartPosterType::S1_Main_GameStart, c.order, true);
        EXPECT_EQ(data->AllPosterItems, c.offers);
        // Creating the data only lists the offers. The valid ones are chosen later by
        // CheckValidPosterItem, so this list must still be empty.
        EXPECT_TRUE(data->ValidPosterItems.empty());
        EXPECT_EQ(data->PopupMaxCount, 1);
        EXPECT_TRUE(data->ForcePay);
    }
}

constexpr const char* kPosters = "UI Root/SmartPosterRoot/PosterTemplate/";
constexpr const char* kCoinPoster = "UI Root/SmartPosterRoot/PosterTemplate/Poster_PayID6_Coin288888";

// A host that counts the external-pay question.
class CountingInfo : public platform::GameInfoBase {
public:
    int asked = 0;
    bool GetIsSupport3rdPay() override {
        ++asked;
        // Answering true leaves the decision in the pack cases to the record's flag.
        return true;
    }
};

class PosterTest : public ::testing::Test {
protected:
    // Gives each case the same start: no running group, no visible poster and 100000 hot diamonds,
    // the amount from which the purchase tests subtract their prices.
    void SetUp() override {
        ASSERT_TRUE(d_.StartGame()) << d_.GetLog().Dump();
        ASSERT_NE(rewards::GlobalPosterUtils::Instance(), nullptr);
        // Whatever the start ran is over before a case begins.
        d_.Step(1);
        // The loop walks a copy, so a group that leaves the running list when it completes cannot
        // upset the iteration.
        for (const auto& set : std::vector(Utils().m_RunningPosterSetList)) set->SmartPosterGroupComplete(set->Type());
        for (auto* view : d_.GetWorld().FindAll<rewards::SmartPosterItem>()) view->GetGameObject()->SetActive(false);
        SetHot(100000);
    }

    rewards::GlobalPosterUtils& Utils() { return *rewards::GlobalPosterUtils::Instance(); }
    archive::PlayerArchive& Archive() { return *d_.Facade().PlayerArchive; }
    archive::RoleDataArchive& Role() { return *Archive().RoleData(); }
    // Reaches the value through the archive's own add and lose calls by passing the difference:
    // from 300 to 100000 it adds 99700. When the balance already matches, neither call is made.
    void SetHot(int value) {
        const int now = Archive().HotDiamond();
        if (value > now) Archive().AddHotDiamond(value - now);
        if (value < now) Archive().LostHotDiamond(now - value);
    }
    // Puts a record in force, changed by `edit`.
    platform::CloudTriggerData& UseRecord(const std::function<void(platform::CloudTriggerData&)>& edit) {
        auto record = std::make_shared<platform::CloudTriggerData>();
        edit(*record);
        auto& list = platform::CloudParamUtil::GetInstance().CloudTriggerDataList();
        list.clear();
        list.push_back(record);
        return *record;
    }
    engine::ScriptedRandom& Script() {
        auto random = std::make_unique<engine::ScriptedRandom>();
        // The reference is taken before the pointer is moved into the engine, which owns the
        // generator from then on. It must not be used after another Script call has replaced that
        // generator.
        engine::ScriptedRandom& ref = *random;
        d_.GetEngine().SetRandom(std::move(random));
        return ref;
    }
    frontend::EntryUIController& Menu() { return *d_.GetWorld().FindFirst<frontend::EntryUIController>(); }
    frontend::ConfirmDialog& Confirm() { return *Menu().GetConfirmDialog(); }
    int Count(const std::string& text) {
        int n = 0;
        // Compares the whole text of an entry, not a part of it, so the expected line has to be
        // given in full, with the name at its end. Each match adds one.
        for (const auto& e : d_.GetLog().Entries()) n += e.text == text;
        return n;
    }

    testsupport::GameDriver d_;
};

// Follows the choice among month card, deluxe and senior. While the first offer is not bought it
// is taken without a draw. Once it is bought it goes behind the others and three draws settle the
// order: 0, 0, 1 brings up deluxe and 0, 0, 0 brings up senior. With isNotShown set, bought offers
// are then passed over, so 0, 0, 1 with deluxe bought ends at senior, and with all three bought
// nothing is left.
TEST_F(PosterTest, ARunChoosesByCloudOrderAndPurchases) {
    const auto data = rewards::SmartPosterSetData::Create(SmartPosterType::S1_Main_GameStart, "4-11-12", false);
    struct Case {
        const char* name;
        bool month, deluxe, senior;
        bool isNotShown;
        std::vector<int> draws;
        std::vector<PayId4Poster> valid;
    };
    // Month-card cases first: a bought month card stays bought.
    const Case cases[] = {
        {"first not bought keeps the order", false, true, false, true, {}, {P::PayID7_MonthCard}},
        {"shown even when bought", false, true, false, false, {}, {P::PayID7_MonthCard}},
        {"first bought goes last", true, false, false, true, {0, 0, 1}, {P::PayID17_Deluxe}},
        {"another draw", true, false, false, true, {0, 0, 0}, {P::PayID18_Senior}},
        {"bought offers are skipped", true, true, false, true, {0, 0, 1}, {P::PayID18_Senior}},
        {"bought offers shown when asked", true, true, true, false, {0, 0, 1}, {P::PayID17_Deluxe}},
        {"all bought shows none", true, true, true, true, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The month card is bought in the third case and is in the history for the four after it,
        // so the guard keeps the purchase from being made again. The other two offers are plain
        // flags and can be set either way for each case.
        if (c.month && !rewards::SmartPosterItem::HasBuyHistory("2007")) d_.Facade().AddMonthCardPurchase();
        Role().PayID17_Deluxe_HasBuy = c.deluxe;
        Role().PayID18_Senior_HasBuy = c.senior;
        engine::ScriptedRandom& random = Script();
        for (int v : c.draws) random.PushInt(v);
        data->CheckValidPosterItem(c.isNotShown);
        EXPECT_EQ(data->ValidPosterItems, c.valid);
        // Each case has its own script, so nothing left means that this case used all of its
        // draws.
        EXPECT_EQ(random.Remaining(), 0);
    }
}

// One poster view holds three looks, and the skin number in the record picks one: 0 and 5 give
// Normal, 10 to 12 give Commercial, 20 gives Mislead. Within Commercial, 10 has the plain OK text
// and no finger, 11 adds the finger and the record's own button text, and 12 also holds back the
// close button.
TEST_F(PosterTest, TheLookFollowsTheSkin) {
    struct Case {
        int skin;
        const char* root;
        bool finger;
        std::string okText;
        bool closeLater;
    };
    const std::string buy = core::LocalizationUtility::GetValue4("TIP_BTN_BUY");
    const Case cases[] = {
        {0, "Normal", false, buy, false},
        {5, "Normal", false, buy, false},
        {10, "Commercial", false, core::LocalizationUtility::GetValue4("TIP_BTN_OK"), false},
        {11, "Commercial", true, "Cloud OK", false},
        {12, "Commercial", true, "Cloud OK", true},
        {20, "Mislead", true, core::LocalizationUtility::GetValue4("TIP_BTN_RUSH_BUY"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        UseRecord([&](platform::CloudTriggerData& r) {
            r.PayID6_Coin288888_Skin = c.skin;
            if (c.skin == 11 || c.skin == 12) r.BtnTextCommercial = "Cloud OK";
        });
        ASSERT_NE(Utils().RunPosterSet(SmartPosterType::S21_No_Coin, true), nullptr);
        d_.Step(1);
        const std::string look = std::string(kCoinPoster) + "/" + c.root;
        // All three roots are checked in each case, so a look left on from the case before would
        // be noticed.
        for (const char* root : {"Normal", "Commercial", "Mislead"})
            EXPECT_EQ(d_.IsShown(std::string(kCoinPoster) + "/" + root), std::string(root) == c.root) << root;
        EXPECT_EQ(d_.IsShown(look + "/Finger"), c.finger);
        EXPECT_EQ(d_.LabelText(look + "/BtnOk/Label"), c.okText);
        // The pay's name in the current language.
        EXPECT_EQ(d_.LabelText(look + "/Title"), core::LocalizationUtility::GetValue4("PAY_NAME_2006"));
        EXPECT_EQ(d_.IsShown(look + "/BtnClose"), !c.closeLater);
        if (c.closeLater) {
            // Game time: a paused game keeps the button away.
            engine::Time::SetTimeScale(0.0f);
            // Twenty steps of 0.25 s make 5 s, far longer than the wait tested below, and the
            // button still stays away because the time scale is 0.
            d_.Step(20, 0.25f);
            EXPECT_FALSE(d_.IsShown(look + "/BtnClose"));
            engine::Time::SetTimeScale(1.0f);
            // Seven steps add 1.75 s of game time and the next two bring it to 2.25 s after the
            // pause, so the button has to appear between these two marks.
            d_.Step(7, 0.25f);
            EXPECT_FALSE(d_.IsShown(look + "/BtnClose"));
            d_.Step(2, 0.25f);
            EXPECT_TRUE(d_.IsShown(look + "/BtnClose"));
        }
        // Closing also prepares the next case: its record would not be applied while this group
        // was still running.
        ASSERT_TRUE(d_.Click(look + "/BtnClose"));
        EXPECT_FALSE(d_.IsShown(kCoinPoster));
        EXPECT_FALSE(Utils().HasRunningSet());
    }
}

// Follows a purchase from the click to the end of the group. One click has to add the coins, take
// the diamonds, set the bought flag, open the confirm dialog, hide the poster and complete the
// group, all without a further frame.
TEST_F(PosterTest, OkBuysWithHotDiamondsAndTheGroupEnds) {
    const int coins = Archive().Coin();
    rewards::SmartPosterSet* set = Utils().RunPosterSet(SmartPosterType::S21_No_Coin, true);
    ASSERT_NE(set, nullptr);
    int completed = 0;
    // Adding the listener after RunPosterSet has returned is early enough, since the group cannot
    // end before its poster has been shown.
    set->OnSmartPosterSetComplete.Add([&](rewards::SmartPosterSet*) { ++completed; });
    // The poster shows at the end of the frame, after the caller has returned.
    EXPECT_FALSE(d_.IsShown(kCoinPoster));
    d_.Step(1);
    ASSERT_TRUE(d_.IsShown(kCoinPoster));
    EXPECT_EQ(d_.LabelText(std::string(kCoinPoster) + "/Normal/Price"), d_.Facade().GetPayData("2006")->PriceDisplay());

    ASSERT_TRUE(d_.Click(std::string(kCoinPoster) + "/Normal/BtnOk"));
    EXPECT_EQ(Archive().Coin(), coins + 288888);
    // The offer costs 2900 hot diamonds, so 97100 of the 100000 from SetUp remain.
    EXPECT_EQ(Archive().HotDiamond(), 100000 - 2900);
    EXPECT_TRUE(Role().PayID6_Coin288888_HasBuy);
    EXPECT_TRUE(Confirm().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Confirm().contentLabel->text, core::LocalizationUtility::GetValue4("TIP_BUY_PROP_GOT"));
    EXPECT_FALSE(d_.IsShown(kCoinPoster));
    EXPECT_FALSE(Utils().HasRunningSet());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Count("海报组完成！S21_No_Coin"), 1);
}

// An open purchase stops the buying but not the group: the balance and the bought flag stay as
// they were and the refusal is logged once, yet the poster closes and the run ends.
TEST_F(PosterTest, OkWhileAPurchaseIsOpenBuysNothingButMovesOn) {
    ASSERT_NE(Utils().RunPosterSet(SmartPosterType::S21_No_Coin, true), nullptr);
    d_.Step(1);
    platform::OskelAppUtil::Instance()->IsPaying = true;
    ASSERT_TRUE(d_.Click(std::string(kCoinPoster) + "/Normal/BtnOk"));
    platform::OskelAppUtil::Instance()->IsPaying = false;
    EXPECT_EQ(Archive().HotDiamond(), 100000);
    EXPECT_FALSE(Role().PayID6_Coin288888_HasBuy);
    EXPECT_EQ(Count("支付中，请勿重复点击...PayID6_Coin288888"), 1);
    EXPECT_FALSE(d_.IsShown(kCoinPoster));
    EXPECT_FALSE(Utils().HasRunningSet());
}

// Two runs of one type share a single view and a single group data object. The first group is not
// ended by the second RunPosterSet call but in the following frame, just before the poster is
// shown again.
TEST_F(PosterTest, ASecondRunTakesOverTheViewWithTheSameGroupData) {
    rewards::SmartPosterSet* first = Utils().RunPosterSet(SmartPosterType::S21_No_Coin, true);
    ASSERT_NE(first, nullptr);
    int firstDone = 0;
    // Starts at -1 so that a callback that never ran differs from one that ran before any poster
    // was shown.
    int showsWhenFirstEnded = -1;
    first->OnSmartPosterSetComplete.Add([&](rewards::SmartPosterSet*) {
        ++firstDone;
        showsWhenFirstEnded = Count("显示海报+PayID6_Coin288888");
    });
    d_.Step(1);
    ASSERT_TRUE(d_.IsShown(kCoinPoster));
    const auto data = Utils().QueryPosterSetDataByID(SmartPosterType::S21_No_Coin);

    // A changed record is not applied while a group runs.
    UseRecord([](platform::CloudTriggerData& r) { r.S21_No_Coin_Order = "1"; });
    rewards::SmartPosterSet* second = Utils().RunPosterSet(SmartPosterType::S21_No_Coin, true);
    ASSERT_NE(second, nullptr);
    // Both runs must hold the very same data object. Its offer is still the coin pack, although
    // the new record names another order.
    EXPECT_EQ(second->CurSmartPosterSetData, data);
    EXPECT_EQ(data->ValidPosterItems, std::vector<PayId4Poster>{P::PayID6_Coin288888});
    int secondDone = 0;
    second->OnSmartPosterSetComplete.Add([&](rewards::SmartPosterSet*) { ++secondDone; });
    EXPECT_EQ(firstDone, 0);

    d_.Step(1);
    EXPECT_EQ(firstDone, 1);
    // The first group's callback saw one show line, while two are in the log by the end of the
    // frame. Were the second poster shown before the first group ended, the callback would have
    // counted 2.
    EXPECT_EQ(showsWhenFirstEnded, 1);
    EXPECT_EQ(Count("显示海报+PayID6_Coin288888"), 2);
    EXPECT_TRUE(d_.IsShown(kCoinPoster));
    ASSERT_TRUE(d_.Click(std::string(kCoinPoster) + "/Normal/BtnClose"));
    // The first group was already over, so closing the view must complete the second one alone and
    // not report the first again.
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(Utils().HasRunningSet());
}

// The same call takes two roads. While the coin offer is not bought it runs the poster and leaves
// the confirm dialog closed; after the purchase no group runs and the dialog shows the caller's
// text.
TEST_F(PosterTest, ACoinShortageShowsItsPosterUntilItIsBought) {
    Menu().ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "title", "no coins");
    d_.Step(1);
    EXPECT_TRUE(d_.IsShown(kCoinPoster));
    EXPECT_FALSE(Confirm().GetGameObject()->ActiveSelf());
    ASSERT_TRUE(d_.Click(std::string(kCoinPoster) + "/Normal/BtnOk"));
    ASSERT_TRUE(Role().PayID6_Coin288888_HasBuy);
    // The purchase has just opened this dialog with its own message. It is hidden here so that the
    // check below can only pass if the second shortage opens it again.
    Confirm().GetGameObject()->SetActive(false);

    Menu().ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "title", "no coins");
    d_.Step(1);
    EXPECT_FALSE(d_.IsShown(kCoinPoster));
    EXPECT_TRUE(Confirm().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Confirm().contentLabel->text, "no coins");
    EXPECT_FALSE(Utils().HasRunningSet());
}

TEST_F(PosterTest, AnOfferWithoutAViewFallsBackToThePlainDialog) {
    d_.GetWorld().Destroy(d_.Find(kCoinPoster));
    // Lets a frame pass so that the view is gone before the menu looks for it.
    d_.Step(1);
    Menu().ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "title", "no coins");
    // Checked without a step in between: the fallback happens inside the call, and no group is
    // left running without a view.
    EXPECT_FALSE(Utils().HasRunningSet());
    EXPECT_TRUE(Confirm().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Confirm().contentLabel->text, "no coins");
}

TEST_F(PosterTest, AForcePayGroupWaitsForOk) {
    UseRecord([](platform::CloudTriggerData& r) {
        r.LevelSelectMystical = 2;
        // Order number 4 names the month card, which is why its poster is the one looked up below.
        r.S20_LevelSelect_Mystical_Order = "4";
    });
    ASSERT_NE(Utils().RunPosterSet(SmartPosterType::S20_LevelSelect_Mystical, true), nullptr);
    EXPECT_TRUE(Utils().IsRunningSetForcePay());
    const std::string poster = std::string(kPosters) + "Poster_PayID7_MonthCard";
    // Three frames pass without a click, and the full balance afterwards shows that force pay does
    // not buy by itself. The click then takes 3000, leaving 97000.
    d_.Step(3);
    EXPECT_TRUE(d_.IsShown(poster));
    EXPECT_EQ(Archive().HotDiamond(), 100000);
    ASSERT_TRUE(d_.Click(poster + "/Normal/BtnOk"));
    EXPECT_EQ(Archive().HotDiamond(), 100000 - 3000);
    EXPECT_TRUE(rewards::SmartPosterItem::HasBuyHistory("2007"));
}

// Each case checks the gate's answer and whether it wrote the time of the last poster. The game
// start gate needs the Login page as the open one and passes after only 5 s; the battle gate needs
// InBattle and at least 1200 s, so 1199 is refused. A tutorial refuses the poster but the time is
// still written, whereas a wrong page or too short a wait leaves it alone.
TEST_F(PosterTest, GameStartAndBattleBackGates) {
    using frontend::GameUIType;
    struct Case {
        SmartPosterType type;
        GameUIType open;
        long long since;
        bool tutorial;
        bool allowed;
        bool stamped;
    };
    using T = SmartPosterType;
    const Case cases[] = {
        {T::S1_Main_GameStart, GameUIType::Login, 5, false, true, true},
        {T::S1_Main_GameStart, GameUIType::Login, 5, true, false, true},
        {T::S1_Main_GameStart, GameUIType::Main, 5000, false, false, false},
        {T::S1_Main_GameStart, GameUIType::InBattle, 5000, false, false, false},
        {T::S2_Main_BattleBack, GameUIType::InBattle, 1199, false, false, false},
        {T::S2_Main_BattleBack, GameUIType::InBattle, 1200, false, true, true},
        {T::S2_Main_BattleBack, GameUIType::InBattle, 1200, true, false, true},
        {T::S2_Main_BattleBack, GameUIType::Login, 5000, false, false, false},
        {T::S2_Main_BattleBack, GameUIType::Main, 5000, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(static_cast<int>(c.open)) + " " +
                     std::to_string(c.since) + (c.tutorial ? " tutorial" : ""));
        core::GameHelper::OpenUIType = c.open;
        Archive().SetIsTutorialHandling(c.tutorial);
        long long now = 0;
        long long before = 0;
        bool allowed = false;
        // Asked again should the clock's second turn in between.
        do {
            // The gate reads the clock itself. If the second turned after this line, a wait of
            // 1199 s would be judged as 1200 and the case would give the opposite answer.
            now = core::GameHelper::XXTime();
            before = now - c.since;
            // Set anew in each pass, because a gate that let the poster through, or was stopped by
            // the tutorial, has overwritten it.
            Role().PosterLastTime = before;
            allowed = rewards::SmartPosterGate::CanShow(c.type);
        } while (core::GameHelper::XXTime() != now);
        EXPECT_EQ(allowed, c.allowed);
        EXPECT_EQ(Role().PosterLastTime, c.stamped ? now : before);
    }
}

TEST_F(PosterTest, LostLevelAndPackGates) {
    using T = SmartPosterType;
    UseRecord([](platform::CloudTriggerData&) {});
    // A record without failed levels keeps the gate shut, and RunPosterSet then returns null
    // instead of a group. Naming a level in BattleFailLevels opens it.
    EXPECT_FALSE(rewards::SmartPosterGate::CanShow(T::S13_GameOver_Lose));
    EXPECT_EQ(Utils().RunPosterSet(T::S13_GameOver_Lose, true), nullptr);
    UseRecord([](platform::CloudTriggerData& r) { r.BattleFailLevels = "999"; });
    EXPECT_TRUE(rewards::SmartPosterGate::CanShow(T::S13_GameOver_Lose));

    auto info = std::make_unique<CountingInfo>();
    // The plain pointer is kept to read the counter after ownership has moved to GameInfo. It
    // stays good only until GameInfo is replaced.
    CountingInfo* host = info.get();
    platform::OskelAppUtil::Instance()->GameInfo = std::move(info);
    struct Case {
        T type;
        int flag;
    };
    for (const Case& c : {Case{T::S59_PayID16_PT, 1}, Case{T::S59_PayID16_PT, 0}, Case{T::S60_PayID17_Deluxe, 1},
                          Case{T::S60_PayID17_Deluxe, 0}, Case{T::S61_PayID18_Senior, 1}, Case{T::S61_PayID18_Senior, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " flag " + std::to_string(c.flag));
        UseRecord([&](platform::CloudTriggerData& r) {
            // The two other flags get the opposite value, so a gate that reads the wrong one
            // fails. For S60 with flag 1, DeluxeEnable is 1 while PTEnable and SeniorEnable are 0.
            r.PTEnable = r.DeluxeEnable = r.SeniorEnable = 1 - c.flag;
            (c.type == T::S59_PayID16_PT ? r.PTEnable : c.type == T::S60_PayID17_Deluxe ? r.DeluxeEnable : r.SeniorEnable) = c.flag;
        });
        host->asked = 0;
        EXPECT_EQ(rewards::SmartPosterGate::CanShow(c.type), c.flag == 1);
        // The flag comes before the host: with 0 the external-pay question is not asked at all,
        // with 1 it is asked exactly once.
        EXPECT_EQ(host->asked, c.flag);
    }
}

}  // namespace
