// The game's clock in universal and local mode over a fixed time zone, the cached network
// date, and the daily-gift lookups by week and day.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/core/GlobalSetting.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameTime;
using engine::DateTime;
using engine::LogLevel;

// A fixed zone east of UTC by that many minutes, in the POSIX form the C library reads without
// a zone database: "<+0545>-5:45".
std::string FixedZone(int offsetMinutes) {
    // The sign is handled apart, so division and remainder work on a positive number: 480 gives
    // "<+0800>-8:00" and -300 gives "<-0500>5:00".
    const int a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    const char sign = offsetMinutes < 0 ? '-' : '+';
    char zone[32];
    // POSIX counts west of UTC as positive, hence the flipped sign after the name.
    std::snprintf(zone, sizeof zone, "<%c%02d%02d>%s%d:%02d", sign, a / 60, a % 60, offsetMinutes < 0 ? "" : "-",
                  a / 60, a % 60);
    return zone;
}

// Central European time: +01:00, and +02:00 from the last Sunday of March to the last of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// TZ belongs to the whole process, so the fixture saves it and puts it back. Each test sets its
// own zone, clock and mode switch.
class GameTimeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // Copied into a string, because the pointer from getenv may become invalid at the next
        // setenv. The optional keeps a variable that was unset apart from one that was empty.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        core::GameHelper::ResetForTests();
        MakeEngine();
        setting_ = engine::GameObject::Create("Settings")->AddComponent<core::GlobalSetting>();
    }
    void TearDown() override {
        // An unset variable is removed again rather than set to empty, and tzset makes the C
        // library take the restored value.
        if (savedTz_) ::setenv("TZ", savedTz_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
        EngineFixture::TearDown();
        core::GameHelper::ResetForTests();
    }
    void UseZone(const std::string& tz) {
        ::setenv("TZ", tz.c_str(), 1);
        ::tzset();
    }
    // Sets everything a reading depends on: the mode switch, the zone and the moment in UTC.
    void Use(bool utc, int offsetMinutes, DateTime utcNow) {
        setting_->IsTimeZoneUTC = utc;
        UseZone(FixedZone(offsetMinutes));
        Clock().SetUtcNow(utcNow);
    }

    // Belongs to its game object; one test destroys that object, after which the pointer must not
    // be used.
    core::GlobalSetting* setting_ = nullptr;
    std::optional<std::string> savedTz_;
};

TEST_F(GameTimeTest, BothModesOverFixedTimeZones) {
    struct Case {
        const char* name;
        bool utc;
        int offsetMinutes;
        DateTime built;      // GetTime(2020, 1, 1, 0, 0, 0)
        DateTime now;        // GetDateTime()
    };
    // Late enough in the day that the eastern zones pass midnight: at +08:00 the local reading is
    // 07:30:15 on 5 March.
    const DateTime utcNow = DateTime::FromCivil(2026, 3, 4, 23, 30, 15);
    const std::vector<Case> cases = {
        {"universal, zone +08:00", true, 480, DateTime::FromCivil(2020, 1, 1), utcNow},
        {"universal, zone -05:00", true, -300, DateTime::FromCivil(2020, 1, 1), utcNow},
        {"local, zone +08:00", false, 480, DateTime::FromCivil(2020, 1, 1, 8), DateTime::FromCivil(2026, 3, 5, 7, 30, 15)},
        {"local, zone -05:00", false, -300, DateTime::FromCivil(2019, 12, 31, 19),
         DateTime::FromCivil(2026, 3, 4, 18, 30, 15)},
        {"local, zone +05:45", false, 345, DateTime::FromCivil(2020, 1, 1, 5, 45),
         DateTime::FromCivil(2026, 3, 5, 5, 15, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.utc, c.offsetMinutes, utcNow);
        EXPECT_EQ(GameTime::IsTimeZoneUTC(), c.utc);
        // The fields given to GetTime are read as UTC, and local mode then shifts the result.
        // Midnight on 2020-01-01 becomes 08:00 at +08:00, and 19:00 on 2019-12-31 at -05:00.
        EXPECT_EQ(GameTime::GetTime(2020, 1, 1, 0, 0, 0).ToText(), c.built.ToText());
        EXPECT_EQ(GameTime::GetYearStart(2020).ToText(), c.built.ToText());
        EXPECT_EQ(GameTime::GetDateTime().ToText(), c.now.ToText());
        // With a fixed offset both readings shift alike: Unix seconds in either mode.
        EXPECT_EQ(GameTime::XXTime(), utcNow.EpochSeconds());
    }
}

TEST_F(GameTimeTest, EachLocalMomentTakesTheOffsetOfItsOwnDate) {
    struct Case {
        const char* name;
        DateTime utcNow;
        DateTime summerBuilt;  // GetTime(2026, 7, 1, 0, 0, 0)
        DateTime winterBuilt;  // GetTime(2026, 1, 1, 0, 0, 0)
        DateTime now;          // GetDateTime()
        long long xxTime;      // Unix seconds plus today's offset less that of 1970-01-01
    };
    const DateTime winter = DateTime::FromCivil(2026, 1, 15, 12);
    const DateTime summer = DateTime::FromCivil(2026, 7, 15, 12);
    // 2026-03-29 01:00 UTC the clocks go from 02:00 to 03:00.
    const DateTime beforeChange = DateTime::FromCivil(2026, 3, 29, 0, 59, 59);
    // One second after the previous moment in UTC, but local time goes from 01:59:59 to 03:00:00
    // because the hour from 02:00 is skipped.
    const DateTime afterChange = DateTime::FromCivil(2026, 3, 29, 1, 0, 0);
    const std::vector<Case> cases = {
        {"in winter", winter, DateTime::FromCivil(2026, 7, 1, 2), DateTime::FromCivil(2026, 1, 1, 1),
         DateTime::FromCivil(2026, 1, 15, 13), winter.EpochSeconds()},
        {"in summer", summer, DateTime::FromCivil(2026, 7, 1, 2), DateTime::FromCivil(2026, 1, 1, 1),
         DateTime::FromCivil(2026, 7, 15, 14), summer.EpochSeconds() + 3600},
        {"a second before the change", beforeChange, DateTime::FromCivil(2026, 7, 1, 2),
         DateTime::FromCivil(2026, 1, 1, 1), DateTime::FromCivil(2026, 3, 29, 1, 59, 59), beforeChange.EpochSeconds()},
        {"at the change", afterChange, DateTime::FromCivil(2026, 7, 1, 2), DateTime::FromCivil(2026, 1, 1, 1),
         DateTime::FromCivil(2026, 3, 29, 3), afterChange.EpochSeconds() + 3600},
    };
    setting_->IsTimeZoneUTC = false;
    // One zone serves all cases; only the clock moves, so the differences come from the date
    // alone.
    UseZone(kCentralEurope);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock().SetUtcNow(c.utcNow);
        // The offset comes from the date being built and not from the present: 1 July reads 02:00
        // and 1 January 01:00 in all four cases.
        EXPECT_EQ(GameTime::GetTime(2026, 7, 1, 0, 0, 0).ToText(), c.summerBuilt.ToText());
        EXPECT_EQ(GameTime::GetTime(2026, 1, 1, 0, 0, 0).ToText(), c.winterBuilt.ToText());
        // The epoch itself reads 01:00 in this zone. XXTime measures from this local start, which
        // is where its summer difference comes from.
        EXPECT_EQ(GameTime::GetYearStart(1970).ToText(), "1970-01-01 01:00:00");
        EXPECT_EQ(GameTime::GetDateTime().ToText(), c.now.ToText());
        // In summer the present is shifted by two hours and the epoch by one, which leaves 3600
        // seconds over. In winter both are shifted by one hour and cancel out.
        EXPECT_EQ(GameTime::XXTime(), c.xxTime);
    }
    // Universal mode ignores the zone altogether.
    setting_->IsTimeZoneUTC = true;
    Clock().SetUtcNow(summer);
    EXPECT_EQ(GameTime::GetTime(2026, 7, 1, 0, 0, 0), DateTime::FromCivil(2026, 7, 1));
    // With both readings in UTC the extra 3600 seconds are gone, although the zone is still set.
    EXPECT_EQ(GameTime::XXTime(), summer.EpochSeconds());
}

TEST_F(GameTimeTest, XXTimeCountsWholeSecondsTruncatedTowardZeroIn64Bits) {
    struct Case {
        const char* name;
        DateTime utcNow;
        long long expected;
    };
    // Truncation and rounding down differ only before the epoch: -0.5 seconds gives 0 and -1.5
    // gives -1, where rounding down would give -1 and -2. The last value is above 2147483647, the
    // largest signed 32-bit number.
    const std::vector<Case> cases = {
        {"ten seconds after the epoch", DateTime::FromCivil(1970, 1, 1, 0, 0, 10), 10},
        {"the fraction is dropped", DateTime::FromCivil(1970, 1, 1, 0, 0, 10, 999), 10},
        {"half a second before the epoch", DateTime::FromCivil(1970, 1, 1).AddMilliseconds(-500), 0},
        {"a second and a half before", DateTime::FromCivil(1970, 1, 1).AddMilliseconds(-1500), -1},
        {"beyond 32 bits", DateTime::FromCivil(2100, 1, 1), 4102444800LL},
    };
    // At +08:00 the present and the epoch are both 28800 seconds ahead, so local mode must give
    // the same counts.
    for (const bool utc : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (utc ? " (universal)" : " (local +08:00)"));
            Use(utc, 480, c.utcNow);
            EXPECT_EQ(GameTime::XXTime(), c.expected);
        }
    }
}

TEST_F(GameTimeTest, TheSwitchIsReadAtEachCallAndLocalIsTheDefault) {
    Use(false, 60, DateTime::FromCivil(2026, 1, 1, 12));
    EXPECT_EQ(GameTime::GetDateTime().Hour(), 13);
    // Nothing but the field is changed, so a cached mode would still give 13 here.
    setting_->IsTimeZoneUTC = true;
    EXPECT_EQ(GameTime::GetDateTime().Hour(), 12);

    World().Destroy(setting_->GetGameObject());
    Step();
    // An ASSERT, because the checks after it mean nothing while a settings object is still
    // registered.
    ASSERT_EQ(core::GlobalSetting::Instance(), nullptr);
    EXPECT_FALSE(GameTime::IsTimeZoneUTC()) << "without switches the game runs on local time";
    // Back to one hour ahead of UTC, although the destroyed switch was last set to universal mode.
    EXPECT_EQ(GameTime::GetDateTime().Hour(), 13);
}

TEST_F(GameTimeTest, ClockMovesWithTheEngineClock) {
    Use(true, 0, DateTime::FromCivil(2026, 1, 1));
    const long long before = GameTime::XXTime();
    // The start lies on a whole second, so the half second is dropped and the difference is
    // exactly 90.
    Clock().Step(90.5);
    EXPECT_EQ(GameTime::XXTime() - before, 90);
}

TEST_F(GameTimeTest, ReadingTheCachedNetDate) {
    struct Case {
        const char* text;
        DateTime expected;
        bool warns;
    };
    const DateTime fallback = DateTime::FromCivil(2016, 2, 1);
    // The second row has the same date as the fallback, so only the absent warning shows that it
    // was parsed. The refused rows cover empty text, a day that does not exist, missing zeros, a
    // trailing time and a word.
    const std::vector<Case> cases = {
        {"2024-03-05", DateTime::FromCivil(2024, 3, 5), false},
        {"2016-02-01", fallback, false},
        {"2024-02-29", DateTime::FromCivil(2024, 2, 29), false},
        {"", fallback, true},
        {"2023-02-29", fallback, true},
        {"2024-3-5", fallback, true},
        {"2024-03-05 10:00:00", fallback, true},
        {"null", fallback, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        log_.Clear();
        EXPECT_EQ(GameTime::GetRoleCachedNetTime(c.text), c.expected);
        // Compared with the flag rather than only expected, so a needless warning on a good date
        // fails as well.
        EXPECT_EQ(log_.Contains(LogLevel::Warning, "is not a yyyy-MM-dd date; using 2016-02-01"), c.warns);
    }
}

TEST_F(GameTimeTest, WritingTheCachedNetDateRaisesTheDateChangeOncePerDay) {
    int raised = 0;
    core::GameHelper::Instance().OnDateChanged.Add([&] { ++raised; });
    std::string cached = GameTime::kDefaultCachedNetTime;

    // The string is rewritten in place, and the result tells whether the day changed. The time of
    // day is not kept.
    EXPECT_TRUE(GameTime::SetRoleCachedNetTime(cached, DateTime::FromCivil(2024, 3, 5, 8, 0, 1)));
    EXPECT_EQ(cached, "2024-03-05");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "日期更新，当前日期=2016-02-01 最新日期=2024-03-05"));
    EXPECT_EQ(raised, 1);

    log_.Clear();
    EXPECT_FALSE(GameTime::SetRoleCachedNetTime(cached, DateTime::FromCivil(2024, 3, 5, 23, 59, 59)));
    EXPECT_EQ(raised, 1) << "the same day again changes nothing";
    EXPECT_EQ(log_.Count(LogLevel::Info), 0);

    // The days are compared for being different, not for being later, so an earlier date also
    // rewrites the string and raises the event.
    EXPECT_TRUE(GameTime::SetRoleCachedNetTime(cached, DateTime::FromCivil(2024, 3, 4)));
    EXPECT_EQ(cached, "2024-03-04") << "a day back is a change too";
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(GameTime::GetRoleCachedNetTime(cached), DateTime::FromCivil(2024, 3, 4));
}

TEST_F(GameTimeTest, DailyGiftsByWeekKeepTheTablesOrder) {
    GameTime::DailyDic<std::string> table;
    // Day 3 of week 2 is added before day 1, so keeping the table's order can be told apart from
    // sorting by day.
    table.Add({2, 3}, "w2d3");
    table.Add({1, 1}, "w1d1");
    table.Add({2, 1}, "w2d1");
    table.Add({3, 2}, "w3d2");

    struct Case {
        int week;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case>{{2, {"w2d3", "w2d1"}}, {1, {"w1d1"}}, {7, {}}}) {
        SCOPED_TRACE(c.week);
        // The result is a table of its own with the full keys kept; a week without entries gives
        // an empty one.
        const GameTime::DailyDic<std::string> week = GameTime::GetDailyDataByWeek(table, c.week);
        std::vector<std::string> got;
        for (const auto& [key, value] : week) {
            EXPECT_EQ(key.Week, c.week);
            got.push_back(value);
        }
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_EQ(table.Count(), 4u) << "the table itself is left alone";
}

TEST_F(GameTimeTest, DailyGiftLookupByValueLogsAMissWithTheKey) {
    GameTime::DailyDic<int> table;
    table.Add({2, 3}, 23);

    // A hit is a pointer to the value, so null can mean a miss even where the values are plain
    // ints.
    const int* hit = GameTime::GetDailyData(table, data::DailyKey{2, 3});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(*hit, 23);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    // The stored key with its parts exchanged: week and day are not interchangeable, and the
    // warning names them in the order asked.
    EXPECT_EQ(GameTime::GetDailyData(table, data::DailyKey{3, 2}), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到奖励数据！Week=3 Day=2"));
}

TEST_F(GameTimeTest, FacadeLookupsBeforeTheTableIsLoaded) {
    // Without a table argument the lookup uses the facade's own, which SetUp has reset and this
    // test does not fill. An empty table must behave like an ordinary miss.
    EXPECT_TRUE(GameTime::GetDailyDataByWeek(1).Empty());
    EXPECT_EQ(GameTime::GetDailyData(data::DailyKey{1, 1}), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "未检索到奖励数据！Week=1 Day=1"));
}

}  // namespace
