/*
 * Checks the archive records one by one, without a player archive or the engine fixture. Records
 * are filled from JSON nodes, changed through their own methods, and then judged by their fields
 * or by what ToJson writes. Table rows and dates are handed in by the tests and not taken from a
 * clock or shared tables. In the prop, level-pass and task tests one record goes through all
 * steps, so their order matters, while the month-card and VIP tables build a new record for each
 * case. Where a test expects a warning, a LogCapture is created before the call that logs it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/archive/DailogueDataArchive.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/DungeonRewardDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/data/DungeonCountData.h"
#include "src/data/LevelData.h"
#include "src/data/TaskData.h"
#include "src/data/VipData.h"

namespace {

using nlohmann::json;

// Starts from a new record, so a value in the result comes from the node or from the record's
// defaults. The result is converted to plain json, which makes the later comparison independent of
// key order.
template <typename T>
json ReadBack(const json& node) {
    T record;
    record.LoadData(node);
    return record.ToJson();
}

struct RoundTripCase {
    const char* kind;
    json stored;  // every value a text, as the archive holds it
    std::function<json(const json&)> readBack;
};

TEST(RecordsArchive, EveryKindWritesBackWhatItRead) {
    // Each node has to list all keys its record writes. A key left out would come back with its
    // default value and break the equality.
    const std::vector<RoundTripCase> cases = {
        {"prop", {{"ID", "63002"}, {"Amount", "-70"}, {"ShowInWarehouse", "True"}}, ReadBack<archive::PropDataArchive>},
        {"level",
         {{"ID", "82105"}, {"Pass", "True"}, {"UnLock", "True"}, {"MaxStar", "2"}, {"RakeCount", "3"}, {"RakeTime", "2026-12-30"}},
         ReadBack<archive::LevelDataArchive>},
        {"skin", {{"ID", "10001"}, {"Equip", "True"}, {"Amount", "2"}}, ReadBack<archive::PlayerSkinDataArchive>},
        {"lottery",
         {{"SingleCount", "12"}, {"SingleCountPotS", "1"}, {"SingleTime", "1767052800"}, {"AdvCount", "4"}, {"AdvCountPotS", "2"}},
         ReadBack<archive::LotteryDataArchive>},
        {"month card", {{"RechargeCount", "2"}, {"DrawCount", "35"}, {"TodayDrawCount", "1"}}, ReadBack<archive::MonthCardDataArchive>},
        {"redeem", {{"Code", "HELLO2026"}, {"IsDrawDone", "True"}, {"DrawTime", "2026-12-30"}}, ReadBack<archive::RedeemDataArchive>},
        {"dialogue", {{"ID", "81101"}, {"IsDone", "True"}}, ReadBack<archive::DailogueDataArchive>},
        {"daily", {{"Week", "2"}, {"Day", "5"}, {"IsDrawDone", "True"}, {"DrawTime", "2026-12-29"}}, ReadBack<archive::DailyDataArchive>},
        {"dungeon",
         {{"ID", "90001"}, {"UnLock", "False"}, {"FreeCount", "1"}, {"BestRound", "7"}, {"LastRound", "4"}, {"DrawMaxRound", "6"}, {"PassedTimes", "2"}},
         ReadBack<archive::DungeonDataArchive>},
        {"dungeon reward", {{"ID", "90001"}, {"Round", "3"}, {"UnLock", "True"}}, ReadBack<archive::DungeonRewardDataArchive>},
        {"task",
         {{"ID", "3001"}, {"SubID", "1008"}, {"Amount", "990"}, {"IsDraw", "False"}, {"IsCompeleted", "True"}, {"Time", "2026-12-01"}},
         ReadBack<archive::TaskDataArchive>},
        {"vip",
         {{"Level", "3"}, {"Recharge", "19800"}, {"TodayBuyEnergy", "1"}, {"TodayRakeCard", "2"}, {"TodayRevive1", "1"}, {"TodayRevive2", "0"}, {"DrawLevel", "1,2,3"}},
         ReadBack<archive::VipDataArchive>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const json written = c.readBack(c.stored);
        EXPECT_EQ(written, c.stored);
        // Names the offending key when a value is written as a number or flag, such as 2 where "2"
        // is expected.
        for (const auto& [key, value] : written.items()) EXPECT_TRUE(value.is_string()) << key;
    }
}

TEST(RecordsArchive, MissingAndBadValuesFallBack) {
    engine::LogCapture capture;
    archive::PropDataArchive prop;
    // "abc" is no number and reads as 0, and the missing flag reads as false; neither stops the
    // rest of the record from loading.
    prop.LoadData(json{{"ID", "63002"}, {"Amount", "abc"}});
    EXPECT_EQ(prop.Amount, 0);
    EXPECT_FALSE(prop.ShowInWarehouse);

    archive::PlayerSkinDataArchive skin;
    skin.LoadData(json{{"ID", "10001"}, {"Equip", "true"}, {"Amount", "1"}});
    EXPECT_TRUE(skin.Equip);
    skin.LoadData(json{{"ID", "10001"}, {"Equip", "yes"}});
    EXPECT_TRUE(skin.Equip) << "any other non-empty text is true";
    // Case does not matter for the flag texts. The flag was true before this load, so false can
    // only come from the text.
    skin.LoadData(json{{"ID", "10001"}, {"Equip", "FALSE"}});
    EXPECT_FALSE(skin.Equip);

    archive::LevelDataArchive level;
    level.LoadData(json{{"ID", "81101"}, {"Pass", "True"}});
    EXPECT_EQ(level.RakeTime, "");
    EXPECT_FALSE(level.UnLock);

    // Plain integers read 0 when missing; the two kept counters keep the new record's value.
    archive::DungeonDataArchive dungeon;
    // Set to a value other than 0 so that keeping it can be told from reading 0. BestRound and
    // LastRound read 0 here, although a record made through SetData starts them at 1.
    dungeon.DrawMaxRound = 4;
    dungeon.LoadData(json{{"ID", "90001"}});
    EXPECT_EQ(dungeon.BestRound, 0);
    EXPECT_EQ(dungeon.LastRound, 0);
    EXPECT_EQ(dungeon.DrawMaxRound, 4);
    EXPECT_EQ(dungeon.PassedTimes, 0);

    archive::DungeonRewardDataArchive reward;
    reward.LoadData(json{{"ID", "90001"}});
    EXPECT_EQ(reward.dataKey.Round, 0);

    archive::VipDataArchive vip;
    // The unreadable part is skipped and the others keep their order. Loading the same record
    // again without the key then empties the list, so ranks from the earlier load do not linger.
    vip.LoadData(json{{"Level", "1"}, {"DrawLevel", "1,x,3"}});
    EXPECT_EQ(vip.DrawLevel, (std::vector<int>{1, 3}));
    vip.LoadData(json{{"Level", "1"}});
    EXPECT_TRUE(vip.DrawLevel.empty());
}

TEST(RecordsArchive, NewDungeonRecordStartsAtRoundOne) {
    data::DungeonCountData count;
    count.DungeonID = "90002";
    archive::DungeonDataArchive dungeon;
    // The record is filled with old values first, so the test shows that SetData replaces them
    // all: BestRound goes from 9 to 1 and PassedTimes from 3 to 0, and the ID comes from the count
    // row.
    dungeon.LoadData(json{{"ID", "old"}, {"BestRound", "9"}, {"PassedTimes", "3"}});
    dungeon.SetData(count);
    EXPECT_EQ(json(dungeon.ToJson()), (json{{"ID", "90002"}, {"UnLock", "False"}, {"FreeCount", "0"}, {"BestRound", "1"},
                                      {"LastRound", "1"}, {"DrawMaxRound", "0"}, {"PassedTimes", "0"}}));
}

// AddCount and LostCount report nothing, so their steps return true themselves; the applied flag
// tests something only for the checked variants.
struct PropStep {
    const char* what;
    std::function<bool(archive::PropDataArchive&)> apply;  // whether the change was applied
    bool applied;
    int amount;
    bool shown;
};

TEST(RecordsArchive, PropSignRules) {
    archive::PropDataArchive coins;
    coins.ID = "63002";
    coins.SetAmount(30);
    // The steps build on each other: 30, 25, 25, -75, -75, -75, -65. The checked methods refuse
    // only negative counts, so 0 counts as applied although the amount stays the same. Nothing
    // stops a spend at zero.
    const std::vector<PropStep> steps = {
        {"add -5 lowers", [](auto& p) { p.AddCount(-5); return true; }, true, 25, true},
        {"spend -5 does nothing", [](auto& p) { return p.LostCountChecked(-5); }, false, 25, true},
        {"spend more than held goes negative", [](auto& p) { return p.LostCountChecked(100); }, true, -75, true},
        {"checked add of -3 does nothing", [](auto& p) { return p.AddCountChecked(-3); }, false, -75, true},
        {"checked add of 0 is applied", [](auto& p) { return p.AddCountChecked(0); }, true, -75, true},
        {"unchecked spend of -10 adds", [](auto& p) { p.LostCount(-10); return true; }, true, -65, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.apply(coins), s.applied);
        EXPECT_EQ(coins.Amount, s.amount);
        // Starting with 30 set the flag, and the negative amounts that follow do not clear it.
        EXPECT_EQ(coins.ShowInWarehouse, s.shown);
    }
}

// The flag depends on the amount being above 0 and not on a change: 0 and -4 leave it off, 1 turns
// it on, and the return to 0 keeps it.
TEST(RecordsArchive, WarehouseFlagLatchesOnFirstPositiveAmount) {
    archive::PropDataArchive part;
    part.SetAmount(0);
    EXPECT_FALSE(part.ShowInWarehouse);
    part.SetAmount(-4);
    EXPECT_FALSE(part.ShowInWarehouse);
    part.SetAmount(1);
    EXPECT_TRUE(part.ShowInWarehouse);
    part.SetAmount(0);
    EXPECT_TRUE(part.ShowInWarehouse);
}

TEST(RecordsArchive, LevelPassFirstAndRepeated) {
    data::LevelData row;
    row.ID = "82105";
    row.HardLevel = 2;
    row.Level = 5;
    archive::LevelDataArchive level;
    // A new level record is closed and not passed, but already carries the given date, so its rake
    // count belongs to a known day from the start.
    level.Init(row, "2026-12-30");
    EXPECT_EQ(json(level.ToJson()), (json{{"ID", "82105"}, {"Pass", "False"}, {"UnLock", "False"}, {"MaxStar", "0"},
                                    {"RakeCount", "0"}, {"RakeTime", "2026-12-30"}}));

    struct Pass { int stars; bool first; int maxStar; };
    // RecordLevelPass returns true only for the first of these passes. MaxStar keeps the larger
    // value: 2, then still 2 after a pass with 1, then 3, then still 3 after a pass with 2.
    const std::vector<Pass> passes = {{2, true, 2}, {1, false, 2}, {3, false, 3}, {2, false, 3}};
    for (const auto& p : passes) {
        SCOPED_TRACE(p.stars);
        EXPECT_EQ(level.RecordLevelPass(p.stars), p.first);
        EXPECT_TRUE(level.Pass);
        EXPECT_EQ(level.MaxStar, p.maxStar);
    }
    // The number passed in is the hard level, and the result is the sub ID of the task that such a
    // pass feeds. A level outside 1 to 3, like 4, gives an empty text.
    EXPECT_EQ(archive::LevelDataArchive::PassTaskSubID(1), "1000");
    EXPECT_EQ(archive::LevelDataArchive::PassTaskSubID(2), "1100");
    EXPECT_EQ(archive::LevelDataArchive::PassTaskSubID(3), "1200");
    EXPECT_EQ(archive::LevelDataArchive::PassTaskSubID(4), "");
}

TEST(RecordsArchive, ResetRakeCountStampsCachedDate) {
    archive::LevelDataArchive level;
    level.RakeCount = 5;
    level.RakeTime = "2026-12-29";
    // Count and date change together; the day comes in as an argument, so the caller decides which
    // date the record trusts.
    level.ResetRakeCount("2026-12-30");
    EXPECT_EQ(level.RakeCount, 0);
    EXPECT_EQ(level.RakeTime, "2026-12-30");
}

TEST(RecordsArchive, MonthCardCounts) {
    struct Case { int recharge, draws, today, canDraw; bool valid; const char* day; };
    // With 30 days per card, the draws left are cards times 30 minus draws made, not below 0: 2 *
    // 30 - 35 = 25, and 30 - 31 gives 0. Drawing is valid only with draws left and none made
    // today, so the last case fails despite its 18. The first number of the day text is the day
    // within the current card: 35 draws leave 5 after a full card, so the next is day 6.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, false, "(1/0)"},   {1, 12, 0, 18, true, "(13/30)"}, {1, 31, 0, 0, false, "(2/29)"},
        {1, 0, 0, 30, true, "(1/30)"},  {1, 29, 0, 1, true, "(30/30)"},  {2, 35, 0, 25, true, "(6/58)"},
        {1, 12, 1, 18, false, "(13/30)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.recharge) + "/" + std::to_string(c.draws) + "/" + std::to_string(c.today));
        archive::MonthCardDataArchive card;
        card.RechargeCount = c.recharge;
        card.DrawCount = c.draws;
        card.TodayDrawCount = c.today;
        EXPECT_EQ(card.CanDrawCount(30), c.canDraw);
        EXPECT_EQ(card.IsDrawCountValid(30), c.valid);
        EXPECT_EQ(card.DayString(30), c.day);
    }
    archive::MonthCardDataArchive card;
    card.RechargeCount = 1;
    card.TodayDrawCount = 1;
    EXPECT_FALSE(card.IsDrawCountValid(30));
    // Only today's draw blocked the card, as all 30 were still left; clearing the daily count
    // makes it valid again.
    card.ResetDrawCount();
    EXPECT_TRUE(card.IsDrawCountValid(30));

    engine::LogCapture capture;
    // The card still has one recharge, so the 0 comes from the day count. Zero days must be
    // handled apart, because the place within a card cannot be worked out by dividing by 0.
    EXPECT_EQ(card.CanDrawCount(0), 0);
    EXPECT_EQ(card.DayString(0), "(0/0)");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Month card without days"));
}

TEST(RecordsArchive, TaskProgressWithResetPeriod) {
    data::TaskData row;
    row.ID = "3001";
    row.SubID = "1008";
    row.ExpireDay = 1;
    row.Ar = 1000;
    archive::TaskDataArchive task;
    task.SetData(row, "2026-12-30");
    EXPECT_EQ(task.Time, "2026-12-30");

    // With accumulate the value is added to the amount; without it the larger of the two is kept.
    struct Step { const char* what; int value; bool accumulate; const char* today; int amount; bool completed; };
    // All steps act on one task with a target of 1000: 990 + 20 = 1010 completes it, and 500 is
    // then ignored as smaller. On the next day the period of one day is over, so amount and
    // completion are cleared before the 500 is applied, and 700 replaces it.
    const std::vector<Step> steps = {
        {"adds on the same day", 990, true, "2026-12-30", 990, false},
        {"reaching the target completes", 20, true, "2026-12-30", 1010, true},
        {"keep-the-larger ignores a smaller value", 500, false, "2026-12-30", 1010, true},
        {"a new day starts a new period", 500, false, "2026-12-31", 500, false},
        {"keep-the-larger takes a larger value", 700, false, "2026-12-31", 700, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        task.UpdateProgress(row, s.value, s.accumulate, s.today);
        EXPECT_EQ(task.Amount, s.amount);
        EXPECT_EQ(task.IsCompeleted, s.completed);
    }
    EXPECT_EQ(task.Time, "2026-12-31");

    // Set by hand to show that the flag lasts through the period and is cleared with it. The
    // period length is read from the row on each call, so changing ExpireDay takes effect at once.
    task.IsDraw = true;
    row.ExpireDay = 7;
    task.UpdateProgress(row, 1, true, "2027-01-06");  // six days: same week
    // 700 + 1 = 701. The stored day must stay at 2026-12-31, the start of the period; if each
    // update moved it, the next call would be one day later instead of seven and the period would
    // not end.
    EXPECT_EQ(task.Amount, 701);
    EXPECT_TRUE(task.IsDraw);
    task.UpdateProgress(row, 1, true, "2027-01-07");  // seven days across the year end
    EXPECT_EQ(task.Amount, 1);
    EXPECT_FALSE(task.IsDraw);
    EXPECT_EQ(task.Time, "2027-01-07");
}

// February 30 does not exist, and an empty text is no date either. Both count as expired, whatever
// the number of days asked for, so a task with a damaged date starts a new period instead of
// staying stuck in the old one.
TEST(RecordsArchive, TaskMoreDaysWithUnreadableDate) {
    engine::LogCapture capture;
    archive::TaskDataArchive task;
    task.ID = "3001";
    task.Time = "2026-02-30";
    EXPECT_TRUE(task.MoreDays("2026-03-01", 30));
    task.Time = "";
    EXPECT_TRUE(task.MoreDays("2026-03-01", 30));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Task 3001 has an unreadable date"));
    task.Time = "2026-02-28";
    // From 2026-02-28 to 2026-03-01 is one day, as 2026 is no leap year. That is short of 2 but
    // meets 1, so the limit itself counts as reached.
    EXPECT_FALSE(task.MoreDays("2026-03-01", 2));
    EXPECT_TRUE(task.MoreDays("2026-03-01", 1));
}

// Builds rank rows from pairs of level and price, in the order given.
std::vector<std::shared_ptr<data::VipData>> VipRows(const std::vector<std::pair<int, int>>& levelPrice) {
    std::vector<std::shared_ptr<data::VipData>> rows;
    for (const auto& [level, price] : levelPrice) {
        auto row = std::make_shared<data::VipData>();
        row->Level = level;
        row->Price = price;
        rows.push_back(row);
    }
    return rows;
}

TEST(RecordsArchive, VipUpgradeClimbsWhileCovered) {
    const auto rows = VipRows({{0, 0}, {1, 600}, {2, 3000}, {3, 9800}});
    struct Case { int level, recharge; bool rises; int after; };
    // Each price is compared with the whole recharge total and is not used up by the climb: 9800
    // reaches rank 3 at once, although 600 + 3000 + 9800 would be 13400.
    const std::vector<Case> cases = {
        {0, 599, false, 0}, {0, 600, true, 1}, {0, 9800, true, 3}, {1, 3000, true, 2},
        {3, 99999, false, 3},  // no row above the top rank
        {2, 600, false, 2},    // already above what the total covers: never lowered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.recharge));
        archive::VipDataArchive vip;
        vip.Level = c.level;
        vip.Recharge = c.recharge;
        // Despite its name the call also raises Level, as the next check shows, so it must not be
        // used as a mere query.
        EXPECT_EQ(vip.CanUpgrade(rows), c.rises);
        EXPECT_EQ(vip.Level, c.after);
    }
    archive::VipDataArchive vip;
    vip.Recharge = 100000;
    // Rank 7 has no row, so no total is enough for it, while 100000 covers the 9800 of rank 3.
    EXPECT_FALSE(vip.IsPriceEnoughForVip(7, rows));
    EXPECT_TRUE(vip.IsPriceEnoughForVip(3, rows));
}

TEST(RecordsArchive, VipResetClearsOnlyDailyCounters) {
    archive::VipDataArchive vip;
    vip.LoadData(json{{"Level", "2"}, {"Recharge", "3000"}, {"TodayBuyEnergy", "2"}, {"TodayRakeCard", "1"},
                      {"TodayRevive1", "1"}, {"TodayRevive2", "1"}, {"DrawLevel", "1"}});
    vip.Reset();
    // Comparing the full record checks both sides: the four Today counters are 0, while rank,
    // recharge total and drawn ranks are as loaded.
    EXPECT_EQ(json(vip.ToJson()), (json{{"Level", "2"}, {"Recharge", "3000"}, {"TodayBuyEnergy", "0"}, {"TodayRakeCard", "0"},
                                  {"TodayRevive1", "0"}, {"TodayRevive2", "0"}, {"DrawLevel", "1"}}));
}

}  // namespace
