// The sign-in dialog: the weekly cycle over skipped days, the VIP multiplier and badge, weapon
// gifts, the login count, the time check and the one claim a day; and the claim from the menu.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/testing/FakeTransport.h"
#include "engine/ui/Label.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DailyData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/DailyGiftDialog.h"
#include "src/rewards/DailyGiftItem.h"
#include "src/rewards/PanelDaily.h"
#include "tests/rewards/MenuRewardsFixture.h"

namespace {

// UI and Shown take this path as it stands; D().Click needs it passed through PathOf.
constexpr const char* kDialog = "PanelRoot/DialogDaily";

class DailyGiftTest : public rewardstest::MenuRewardsFixture {
protected:
    rewards::PanelDaily& Page() { return *controller_->panelDaily.Get(); }
    rewards::DailyGiftDialog& Dialog() { return *Page().giftDialog.Get(); }
    // Calls the button's handler directly, so a claim can be tried with the dialog closed or the
    // button hidden.
    void Claim() { Page().OnBtnOkClick(nullptr); }
    // Moves the clock by whole days of 86400 seconds, 3 days being 259200, then brings the role's
    // cached net time along. Claims are dated by that cached time, so without the sync the new day
    // would not count.
    void NextDays(int days) {
        D().GetClock().Step(86400.0 * days);
        SyncNetDate();
    }
    // The key of the record claimed today, or (0, 0).
    data::DailyKey ClaimedToday() {
        // Compares dates as text and returns the first match, which is enough because a day allows
        // one claim.
        const std::string today = D().Facade().RoleCachedNetTime().ToDateText();
        for (const auto& [key, record] : Archive().DailyDatas())
            if (record->DrawTime == today) return key;
        return {};
    }
    // Claims every record before (week, day), on a day long past.
    void ClaimBefore(int week, int day) {
        // Also reopens the records from (week, day) on. ClaimBefore(2, 4) marks all of week 1 and
        // days 1 to 3 of week 2 as taken, so the next claim is week 2 day 4; the old date keeps
        // today's claim free.
        for (const auto& [key, record] : Archive().DailyDatas()) {
            const bool before = key.Week < week || (key.Week == week && key.Day < day);
            record->IsDrawDone = before;
            record->DrawTime = before ? "2000-01-01" : "";
        }
    }
    int Held(const char* id) { return Archive().Add2SavePropData(id); }
    // Weapons are separate records rather than an amount, so two of a kind count as 2.
    int Weapons(const std::string& id) {
        int n = 0;
        for (const auto& [seq, weapon] : Archive().WeaponDatas()) n += weapon->WeaponID == id;
        return n;
    }
};

// The cycle advances by claims, not by the calendar: the third claim comes three days after the
// second and still takes day 3, and a gap of ten days leads to day 5.
TEST_F(DailyGiftTest, TheCycleOverTwoWeeksTakesTheNextUnclaimedDay) {
    struct Step {
        int daysLater;  // calendar days since the last claim
        int week, day;
        bool week1Shown;
    };
    const Step steps[] = {
        {0, 1, 1, true},  {1, 1, 2, true},  {3, 1, 3, true},  {1, 1, 4, true},  {10, 1, 5, true},
        {1, 1, 6, true},  {2, 1, 7, true},  {1, 2, 1, false}, {1, 2, 2, false}, {5, 2, 3, false},
        {1, 2, 4, false}, {1, 2, 5, false}, {1, 2, 6, false}, {1, 2, 7, false},
        {1, 2, 1, false},  // the fifteenth claim starts week 2 over
        {1, 2, 2, false},
    };
    int claims = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("claim " + std::to_string(claims + 1));
        // The first claim is made on the day the fixture starts with; the others need a new date
        // because of the one claim a day.
        if (s.daysLater > 0) NextDays(s.daysLater);
        const int loginDays = Role().LoginDays;
        Claim();
        ++claims;
        const data::DailyKey key = ClaimedToday();
        EXPECT_EQ(key.Week, s.week);
        EXPECT_EQ(key.Day, s.day);
        // One more per claim, however many days were skipped.
        EXPECT_EQ(Role().LoginDays, loginDays + 1);
        // Looked at after the claim, so the banner of week 1 is still expected once its seventh
        // day is taken and goes with the first claim of week 2.
        EXPECT_EQ(UI(std::string(kDialog) + "/Week1Banner")->ActiveSelf(), s.week1Shown);
    }
    // week 1 stays claimed from its first pass on
    for (int day = 1; day <= 7; ++day) {
        data::DailyKey key;
        key.Week = 1;
        key.Day = day;
        EXPECT_TRUE(Archive().GetDailyDataArchive(key)->IsDrawDone) << day;
    }
}

// The gift of week 1 day 6 is 3 pieces at rank 2 and 6 at rank 3, so reaching the row's rank
// doubles it. The badge belongs to the row and shows at either rank. The last case gets its 4
// pieces at rank 0, without a badge.
TEST_F(DailyGiftTest, TheVipMultiplierAndBadge) {
    struct Case {
        const char* name;
        int week, day, rank;
        const char* item;
        int granted;
        bool badge;
    };
    const Case cases[] = {
        {"Vip 3, rank 2", 1, 6, 2, "62003", 3, true},
        {"Vip 3, rank 3", 1, 6, 3, "62003", 6, true},
        {"Vip 0, Double 1", 2, 2, 0, "62003", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new day for each case, as the previous one has used up its claim. ClaimBefore then
        // reopens the day just taken: the second case claims week 1 day 6 again.
        NextDays(1);
        ClaimBefore(c.week, c.day);
        Archive().RoleVipData()->Level = c.rank;
        // The item adds up over the cases, so only the difference tells what this claim gave.
        const int before = Held(c.item);
        Claim();
        EXPECT_EQ(Held(c.item) - before, c.granted);
        data::DailyKey key;
        key.Week = c.week;
        key.Day = c.day;
        const auto row = D().Facade().GetDailyData(key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ShowsVipTip(), c.badge);
        for (const auto& handle : Dialog().giftItems) {
            rewards::DailyGiftItem* cell = handle.Get();
            if (cell->Day() != c.day) continue;
            EXPECT_EQ(cell->goVip.Get()->ActiveSelf(), c.badge);
            if (c.badge) {
                EXPECT_EQ(cell->vipTip.Get()->text, row->VipTip());
            }
            EXPECT_TRUE(cell->goDrawMask.Get()->ActiveSelf());
        }
    }
    // The tip has to name the rank that earns the double gift, here 3.
    data::DailyKey vip3;
    vip3.Week = 1;
    vip3.Day = 6;
    EXPECT_NE(D().Facade().GetDailyData(vip3)->VipTip().find('3'), std::string::npos);
}

// Starts with days 1 and 2 taken and day 3 open, then looks at the same seven cells before and
// after the claim of day 3.
TEST_F(DailyGiftTest, TheCalendarMarksTakenTodaysAndLockedDays) {
    ClaimBefore(1, 3);
    NextDays(1);
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnDaily")));
    D().Step(2);
    struct Stage {
        const char* name;
        int takenUpTo;  // days 1..takenUpTo are taken
        int today;      // 0: none left to claim today
    };
    for (const Stage& stage : {Stage{"before the claim", 2, 3}, Stage{"after the claim", 3, 0}}) {
        SCOPED_TRACE(stage.name);
        // Guards the loop below, which would pass without checking anything on an empty list.
        ASSERT_EQ(Dialog().giftItems.size(), 7u);
        for (const auto& handle : Dialog().giftItems) {
            const rewards::DailyGiftItem* cell = handle.Get();
            const int day = cell->Day();
            SCOPED_TRACE("day " + std::to_string(day));
            EXPECT_EQ(cell->goDrawMask.Get()->ActiveSelf(), day <= stage.takenUpTo);
            EXPECT_EQ(cell->goToday.Get()->ActiveSelf(), day == stage.today);
            // The same in both stages: claiming day 3 does not unlock day 4 on the same date.
            EXPECT_EQ(cell->goLocked.Get()->ActiveSelf(), day > 3);
            EXPECT_NE(cell->dayLabel.Get()->text.find(std::to_string(day)), std::string::npos);
        }
        // The claim at the end of the first pass brings about the second stage, which has nothing
        // left to claim.
        if (stage.today != 0) Claim();
    }
}

TEST_F(DailyGiftTest, AWeaponGiftOfTwoGivesTwoWeapons) {
    // Makes week 2 day 4, the weapon gift, the next one to claim.
    ClaimBefore(2, 4);
    const int before = Weapons("1100301");
    Claim();
    EXPECT_EQ(Weapons("1100301") - before, 2);
}

TEST_F(DailyGiftTest, AFailingTimeCheckOnlyStartsACheck) {
    // A game service on loopback that fails: the check has a server to ask.
    nlohmann::json settings = D().GetEngine().GetSettings().Raw();
    settings["gameServiceUrl"] = "http://127.0.0.1:9";
    D().GetEngine().GetSettings().LoadJson(settings);
    // The fake transport answers the request with this error, so nothing goes out to the network.
    D().GetTransport().Fail("POST", "http://127.0.0.1:9/travenor/gs.php", "connection refused");
    // The cached net time now lies a day behind the game's clock, which makes the claim start a
    // time check instead of granting.
    D().Facade().SetRoleCachedNetTime(core::GameHelper::GetDateTime().AddDays(-1));
    const int loginDays = Role().LoginDays;
    const int coins = Held("63002");
    D().GetLog().Clear();
    Claim();
    EXPECT_EQ(Role().LoginDays, loginDays);
    EXPECT_EQ(Held("63002"), coins);
    // The fixture starts with no record taken, so a single one done would mean the claim went
    // through.
    for (const auto& [key, record] : Archive().DailyDatas()) EXPECT_FALSE(record->IsDrawDone);
    EXPECT_TRUE(Shown("MiniLoading"));  // the check has begun
}

TEST_F(DailyGiftTest, AfterAClaimTheButtonHidesAndASecondPressGrantsNothing) {
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnDaily")));
    Step();
    ASSERT_TRUE(Shown(std::string(kDialog) + "/BtnOk"));
    const int loginDays = Role().LoginDays;
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/BtnOk")));
    // Read after the first claim, while loginDays was read before it: the second press must leave
    // the coins alone and the count at exactly one more.
    const int coins = Held("63002");
    EXPECT_FALSE(Shown(std::string(kDialog) + "/BtnOk"));
    Claim();
    EXPECT_EQ(Held("63002"), coins);
    EXPECT_EQ(Role().LoginDays, loginDays + 1);
}

TEST_F(DailyGiftTest, FromTheMenuTheClaimLandsInTheArchiveAndTheMarkerClears) {
    // Has the menu bring its marker up to date, so that it can be checked before the claim.
    D().Facade().RaiseDailyGiftChanged();
    EXPECT_TRUE(rewards::PanelDaily::HasNewDaily());
    EXPECT_TRUE(Shown("PanelRoot/PanelMain/BtnDaily/New"));
    const int coins = Held("63002");
    const int loginDays = Role().LoginDays;
    ASSERT_TRUE(D().Click(PathOf("PanelRoot/PanelMain/BtnDaily")));
    Step();
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/BtnOk")));
    Step();
    EXPECT_EQ(Held("63002") - coins, 2000);  // week 1 day 1
    EXPECT_EQ(Role().LoginDays, loginDays + 1);
    // The rule and the marker drawn from it are checked apart, as the marker could stay on screen
    // after the rule has changed.
    EXPECT_FALSE(rewards::PanelDaily::HasNewDaily());
    EXPECT_FALSE(Shown("PanelRoot/PanelMain/BtnDaily/New"));
    ASSERT_TRUE(D().Click(PathOf(std::string(kDialog) + "/BtnClose")));
    EXPECT_FALSE(Shown(kDialog));
}

}  // namespace
