// Dates, clocks and the game's random sources.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------
// DateTime

TEST(ClockDateTime, FieldsAndFormat) {
    // All seven parts have different values, so a getter that returned the wrong part would fail.
    const DateTime t = DateTime::FromCivil(2024, 2, 29, 13, 45, 30, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
    // Days of the week count from Sunday = 0.
    EXPECT_EQ(t.DayOfWeek(), 4);  // Thursday
    // Counts from 1: 31 days of January plus 29 makes 60.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime::FromCivil(2024, 2, 29));

    EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 13:45:30.123");
    // Only the full-length patterns are replaced. The quotes, the single h and the single M, d and
    // y come out as they went in.
    EXPECT_EQ(t.Format("dd/MM/yyyy at HH'h' [M d y]"), "29/02/2024 at 13'h' [M d y]");
    EXPECT_EQ(t.ToDateText(), "2024-02-29");
    // Uses dots and an underscore where the plain text has colons and a space, since some file
    // systems do not allow colons in names.
    EXPECT_EQ(t.ToFileStamp(), "2024-02-29_13.45.30");
    EXPECT_EQ(t.ToText(), "2024-02-29 13:45:30");
    // Each part is padded with zeros to its pattern's width, the year to four digits.
    EXPECT_EQ(DateTime::FromCivil(7, 1, 2, 3, 4, 5, 6).Format("yyyy-MM-dd HH:mm:ss.fff"),
              "0007-01-02 03:04:05.006");
    EXPECT_EQ(DateTime::FromCivil(2024, 12, 31).DayOfYear(), 366);
}

TEST(ClockDateTime, EpochAndTimesBefore1970) {
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ms, 0);
    const DateTime known = DateTime::FromEpochSeconds(1700000000);
    EXPECT_EQ(known.ToText(), "2023-11-14 22:13:20");
    EXPECT_EQ(known.EpochSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromCivil(2100, 1, 1).EpochSeconds(), 4102444800LL);  // past 32 bits

    const DateTime before = DateTime::FromCivil(1969, 12, 31, 23, 59, 59, 500);
    EXPECT_EQ(before.ms, -500);
    // Seconds round down, not towards zero: -500 ms is second -1 plus 500 ms. Cutting off the
    // fraction would give 0, a time after the real one.
    EXPECT_EQ(before.EpochSeconds(), -1);
    EXPECT_EQ(before.ToText(), "1969-12-31 23:59:59");
    // The remainder counts forward from that second, so it is 500 and not -500.
    EXPECT_EQ(before.Millisecond(), 500);
    EXPECT_EQ(before.DayOfWeek(), 3);  // Wednesday
    // The same rounding for days: midnight before this time is on 31 December, not on 1 January.
    EXPECT_EQ(before.Date(), DateTime::FromCivil(1969, 12, 31));
    EXPECT_EQ(DateTime::FromCivil(1600, 3, 1).ToDateText(), "1600-03-01");
    EXPECT_EQ(DateTime::FromCivil(2000, 3, 1).DayOfWeek(), 3);
}

TEST(ClockDateTime, FieldsCarryOverAndArithmetic) {
    // Out-of-range parts are carried, not refused: month 13 is January of the next year, day 0 is
    // the last day of the month before, and minute -1 reaches back into the previous day. The
    // parsers further down are strict instead.
    EXPECT_EQ(DateTime::FromCivil(2023, 13, 1), DateTime::FromCivil(2024, 1, 1));
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 0), DateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(DateTime::FromCivil(2024, 0, 15), DateTime::FromCivil(2023, 12, 15));
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 1, 24), DateTime::FromCivil(2024, 1, 2));
    EXPECT_EQ(DateTime::FromCivil(2024, 1, 1, 0, -1), DateTime::FromCivil(2023, 12, 31, 23, 59));

    const DateTime t = DateTime::FromCivil(2024, 2, 28, 12);
    EXPECT_EQ(t.AddDays(1).ToText(), "2024-02-29 12:00:00");
    // 28 February is day 59 of the year, so going back 59 days lands on the last day of 2023.
    EXPECT_EQ(t.AddDays(-59).ToText(), "2023-12-31 12:00:00");
    // 1.0005 seconds is 1000.5 ms, which rounds to 1001; cutting off would give 1000.
    EXPECT_EQ(t.AddSeconds(1.0005).ms - t.ms, 1001);  // nearest millisecond
    EXPECT_EQ(t.AddSeconds(-0.25).ms - t.ms, -250);
    // 86400000 ms is one day. Two of them from 28 February in a leap year pass the 29th and reach
    // 1 March.
    EXPECT_EQ(t.AddMilliseconds(86400000LL * 2).Day(), 1);
    EXPECT_LT(t, t.AddMilliseconds(1));
    EXPECT_GT(t, t.AddDays(-1));
    EXPECT_NE(t, t.AddMilliseconds(1));

    LogCapture capture;
    // Infinity cannot be turned into a number of milliseconds, so the time comes back unchanged
    // and a warning is logged.
    EXPECT_EQ(t.AddSeconds(std::numeric_limits<double>::infinity()), t);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "AddSeconds"));
}

TEST(ClockDateTime, ParseDate) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // First the valid dates, then dates the calendar does not have, then text of the wrong shape.
    // 1900 has no 29 February because it divides by 100 but not by 400; 2000 does. "+024-01-01"
    // has the right length, so each position must be checked for a digit: a plain number parser
    // would take the sign.
    const std::vector<Case> cases = {
        {"2024-01-31", DateTime::FromCivil(2024, 1, 31)},
        {"2024-02-29", DateTime::FromCivil(2024, 2, 29)},
        {"2000-02-29", DateTime::FromCivil(2000, 2, 29)},
        {"2024-04-30", DateTime::FromCivil(2024, 4, 30)},
        {"0001-01-01", DateTime::FromCivil(1, 1, 1)},
        {"2023-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-01-00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2024-1-01", std::nullopt},
        {"2024-01-1", std::nullopt},
        {"2024/01/01", std::nullopt},
        {"2024-01-0a", std::nullopt},
        {"+024-01-01", std::nullopt},
        {" 2024-01-01", std::nullopt},
        {"2024-01-01 ", std::nullopt},
        {"2024-01-01 00:00:00", std::nullopt},
        {"garbage!!!", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make the empty text and leading or trailing spaces visible in a failure
        // message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<DateTime> parsed = DateTime::ParseDate(c.text);
        // Must be an ASSERT: past this line a parsed value implies an expected one, so reading
        // both below is valid.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
}

TEST(ClockDateTime, Parse) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // The time is optional, but when present it needs one space and two digits for each of its
    // three parts. 24:00:00 and a 60th second are refused here, although FromCivil would carry
    // such values over.
    const std::vector<Case> cases = {
        {"2024-03-05 07:08:09", DateTime::FromCivil(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05 23:59:59", DateTime::FromCivil(2024, 3, 5, 23, 59, 59)},
        {"2024-03-05", DateTime::FromCivil(2024, 3, 5)},
        {"2024-03-05 24:00:00", std::nullopt},
        {"2024-03-05 23:60:00", std::nullopt},
        {"2024-03-05 23:00:60", std::nullopt},
        {"2024-03-05T07:08:09", std::nullopt},
        {"2024-03-05 7:08:09", std::nullopt},
        {"2024-03-05 07:08", std::nullopt},
        {"2024-02-30 00:00:00", std::nullopt},
        {"2024-03-05 07-08-09", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<DateTime> parsed = DateTime::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
    const DateTime t = DateTime::FromCivil(1999, 12, 31, 23, 59, 58);
    // The round trip is exact because this time has no milliseconds, which ToText would drop.
    EXPECT_EQ(DateTime::Parse(t.ToText()), t);
}

TEST(ClockDateTime, DaysBetweenCountsCalendarDays) {
    struct Case {
        DateTime a, b;
        int days;
    };
    // What counts is the midnights crossed, not the hours. Two minutes over New Year give 1, while
    // almost 24 hours inside one day give 0. From 01:00 on 1 January 2024 back to 23:00 on 1
    // January 2023 is a little over 364 days, yet the answer is -365. The last case crosses 1970,
    // where day numbers rounded towards zero would both be 0 and give 0 instead of 1.
    const std::vector<Case> cases = {
        {DateTime::FromCivil(2024, 5, 5, 0, 0), DateTime::FromCivil(2024, 5, 5, 23, 59), 0},
        {DateTime::FromCivil(2023, 12, 31, 23, 59), DateTime::FromCivil(2024, 1, 1, 0, 1), 1},
        {DateTime::FromCivil(2024, 1, 31, 12), DateTime::FromCivil(2024, 2, 1), 1},
        {DateTime::FromCivil(2024, 2, 28), DateTime::FromCivil(2024, 3, 1), 2},
        {DateTime::FromCivil(2023, 2, 28), DateTime::FromCivil(2023, 3, 1), 1},
        {DateTime::FromCivil(2024, 1, 1), DateTime::FromCivil(2025, 1, 1), 366},
        {DateTime::FromCivil(2024, 1, 1, 1), DateTime::FromCivil(2023, 1, 1, 23), -365},
        {DateTime::FromCivil(1969, 12, 31, 23), DateTime::FromCivil(1970, 1, 1, 1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToText() + " -> " + c.b.ToText());
        EXPECT_EQ(DateTime::DaysBetween(c.a, c.b), c.days);
    }
}

// ---------------------------------------------------------------------------------------------
// Clocks

TEST(ClockFake, StartsAtNewYear2026AndSteps) {
    FakeClock clock;
    EXPECT_EQ(clock.UtcNow().ToText(), "2026-01-01 00:00:00");
    EXPECT_EQ(clock.Now(), clock.UtcNow());
    EXPECT_EQ(clock.RealTime(), 0.0);

    // The offset is added to UTC: midnight minus 5 hours 30 is 18:30 on the day before.
    clock.SetLocalOffsetMinutes(-330);
    EXPECT_EQ(clock.Now().ToText(), "2025-12-31 18:30:00");
    clock.SetLocalOffsetMinutes(60);
    EXPECT_EQ(clock.Now().ToText(), "2026-01-01 01:00:00");

    // A step moves the calendar time and the real time together, whereas the two setters below
    // each move one and leave the other alone.
    clock.Step(1.5);
    EXPECT_EQ(clock.UtcNow().Format("HH:mm:ss.fff"), "00:00:01.500");
    EXPECT_EQ(clock.Now().Format("HH:mm:ss.fff"), "01:00:01.500");
    EXPECT_DOUBLE_EQ(clock.RealTime(), 1.5);

    clock.SetRealTime(10);
    EXPECT_DOUBLE_EQ(clock.RealTime(), 10);
    EXPECT_EQ(clock.UtcNow().Format("HH:mm:ss.fff"), "00:00:01.500");

    // 23:30 UTC plus the 60 minutes still set above is 00:30 on the next local day.
    clock.SetUtcNow(DateTime::FromCivil(2026, 3, 31, 23, 30));
    EXPECT_EQ(clock.Now().ToDateText(), "2026-04-01");  // local day already rolled over
    EXPECT_DOUBLE_EQ(clock.RealTime(), 10);
}

TEST(ClockSystem, LocalTimeFollowsTz) {
    const char* previous = std::getenv("TZ");
    // Copied into a string, because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", "XYZ-3", 1);  // POSIX form: three hours east of UTC
    SystemClock clock;
    // Both times are read while the test's zone is in force, and the old zone is put back before
    // any check runs.
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.Now();
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Makes the C library read the restored variable again, so later tests in this process do not
    // keep the test's zone.
    tzset();
    const long long offsetMs = local.ms - utc.ms;
    // Three hours are 10800000 ms. The two times come from separate readings, so a slow machine
    // gets up to two seconds of slack.
    EXPECT_NEAR(static_cast<double>(offsetMs), 3 * 3600 * 1000.0, 2000.0);
    EXPECT_GE(utc.Year(), 2024);

    const double a = clock.RealTime();
    const double b = clock.RealTime();
    EXPECT_GE(a, 0.0);
    // Two quick readings may be equal, so the clock is only required not to run backwards.
    EXPECT_GE(b, a);
}

// ---------------------------------------------------------------------------------------------
// Random

// Hands out fixed raw values in a loop and counts the draws.
class FixedRandom : public Random {
public:
    // The list must not be empty, because NextUInt32 takes a remainder by its size.
    explicit FixedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    // With two values, even draws give the first and odd draws the second, so the tests below
    // depend on the exact order and number of their calls.
    std::uint32_t NextUInt32() override { return values_[draws++ % values_.size()]; }
    std::size_t draws = 0;

private:
    std::vector<std::uint32_t> values_;
};

TEST(RandomSeeded, GoldenValues) {
    // Pinned: saves and replays depend on these never changing.
    SeededRandom zero(0);
    // Raw draws come first; the mapped values further down also pin how a raw draw is turned into
    // a range.
    const std::vector<std::uint32_t> expectedZero = {0xDEC9045Du, 0x9A089D75u, 0xAB77D362u,
                                                     0xC3E16405u, 0x5C95A8DAu};
    for (std::size_t i = 0; i < expectedZero.size(); ++i) {
        EXPECT_EQ(zero.NextUInt32(), expectedZero[i]) << "draw " << i;
    }
    SeededRandom other(12345);
    EXPECT_EQ(other.NextUInt32(), 0x89F4BEFDu);
    EXPECT_EQ(other.NextUInt32(), 0x94E95A78u);
    EXPECT_EQ(other.NextUInt32(), 0x7A8293BCu);

    SeededRandom mapped(2026);
    const std::vector<int> expectedInts = {24, 91, 2, 2, 82, 47, 35, 31};
    for (std::size_t i = 0; i < expectedInts.size(); ++i) {
        EXPECT_EQ(mapped.RangeInt(0, 100), expectedInts[i]) << "draw " << i;
    }
    // This is the ninth draw of the same source, after the eight integers above, so adding or
    // removing a call before it changes the expected value. The comparison is exact on purpose.
    EXPECT_EQ(mapped.RangeFloat(-1, 1), -0.168976754f);
}

TEST(RandomSeeded, SameSeedSameSequence) {
    SeededRandom a(42), b(42), c(43);
    bool anyDifferent = false;
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t va = a.NextUInt32();
        first.push_back(va);
        EXPECT_EQ(va, b.NextUInt32());
        // Two seeds may agree on a single draw by chance, so one difference in 1000 draws is
        // enough.
        anyDifferent |= va != c.NextUInt32();
    }
    EXPECT_TRUE(anyDifferent);
    // Seeding again must restart the sequence from its first value, with nothing left over from
    // the 1000 draws made.
    a.Seed(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.NextUInt32(), first[i]) << "after reseed, " << i;
}

TEST(RandomRange, IntMaxIsExclusive) {
    SeededRandom random(7);
    std::set<int> seen;
    // The seed is fixed, so the run is the same each time; 10000 draws are ample for all three
    // values to turn up.
    for (int i = 0; i < 10000; ++i) {
        const int v = random.RangeInt(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
        ASSERT_EQ(random.RangeInt(5, 5), 5);
        // A maximum at or below the minimum is an empty range and gives the minimum.
        ASSERT_EQ(random.RangeInt(5, -3), 5);
        // The width of this range is 2^32 - 1, too large for an int, so the mapping has to work in
        // a wider or unsigned type.
        const int wide = random.RangeInt(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    // The extreme raw values land on the ends of the range.
    FixedRandom ends({0u, 0xFFFFFFFFu});
    EXPECT_EQ(ends.RangeInt(0, 10), 0);
    // The raw value is scaled over the range. A remainder would give 4294967295 % 10 = 5 here, not
    // 9.
    EXPECT_EQ(ends.RangeInt(0, 10), 9);
    EXPECT_EQ(ends.RangeInt(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(ends.RangeInt(INT_MIN, INT_MAX), INT_MAX - 1);
    // An empty range still uses one draw, so later draws do not shift.
    const std::size_t before = ends.draws;
    EXPECT_EQ(ends.RangeInt(3, 3), 3);
    EXPECT_EQ(ends.draws, before + 1);
}

TEST(RandomRange, FloatEndsAreInclusive) {
    FixedRandom ends({0u, 0xFFFFFFFFu});
    EXPECT_EQ(ends.Value01(), 0.0f);
    EXPECT_EQ(ends.Value01(), 1.0f);
    EXPECT_EQ(ends.RangeFloat(0.1f, 0.7f), 0.1f);
    // Compared exactly: computing min + (max - min) in floats can land just beside 0.7, and the
    // end of the range must still be hit.
    EXPECT_EQ(ends.RangeFloat(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(ends.RangeFloat(5, 2), 5.0f);  // min > max: v = 0 gives min
    EXPECT_EQ(ends.RangeFloat(5, 2), 2.0f);
    FixedRandom middle({0x80000000u});
    // 0x80000000 is a hair above half of the largest raw value, so the result is close to the
    // middle but need not be exactly 0.
    EXPECT_NEAR(middle.RangeFloat(-10, 10), 0.0f, 1e-5f);

    SeededRandom random(99);
    for (int i = 0; i < 10000; ++i) {
        // Neither 0.1 nor 0.7 is exact in binary, so this also guards against rounding that steps
        // just outside the range.
        const float v = random.RangeFloat(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        const float w = random.Value01();
        ASSERT_GE(w, 0.0f);
        ASSERT_LE(w, 1.0f);
    }
}

TEST(RandomScripted, HandsOutValuesInOrder) {
    ScriptedRandom random;
    random.PushInt(2);
    random.PushFloat(0.25f);
    random.PushInt(0);
    random.PushFloat(7.5f);
    // Integers and floats are counted together.
    EXPECT_EQ(random.Remaining(), 4);

    // Installed before the first draw, so the final check covers both the scripted part and the
    // part after the script has run out.
    LogCapture capture;
    EXPECT_EQ(random.RangeInt(0, 5), 2);
    EXPECT_EQ(random.Value01(), 0.25f);
    EXPECT_EQ(random.RangeInt(0, 5), 0);
    // The ends are given in reverse, and 7.5 still counts as inside, so it passes unchanged.
    EXPECT_EQ(random.RangeFloat(10, 5), 7.5f);
    EXPECT_EQ(random.Remaining(), 0);

    // Empty script: the same values as SeededRandom(0), and no log lines.
    SeededRandom reference(0);
    // The reference starts at its first draw, so the four scripted values must not have used up
    // any draws of the fallback. Both sources make the same calls in the same order to stay in
    // step.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(random.RangeInt(0, 1000), reference.RangeInt(0, 1000));
        ASSERT_EQ(random.RangeFloat(-2, 2), reference.RangeFloat(-2, 2));
        ASSERT_EQ(random.NextUInt32(), reference.NextUInt32());
    }
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Debug), 0) << capture.Dump();
}

TEST(RandomScripted, ClampsOutOfRangeValuesWithAWarning) {
    struct IntCase {
        int scripted, min, max, expected;
    };
    // The maximum is exclusive, so 7 and 5 in [0, 5) both become 4, while 4 itself passes. The
    // empty range [3, 3) gives its minimum, 3.
    const std::vector<IntCase> intCases = {
        {7, 0, 5, 4}, {5, 0, 5, 4}, {-1, 0, 5, 0}, {9, 3, 3, 3}, {4, 0, 5, 4},
    };
    for (const IntCase& c : intCases) {
        SCOPED_TRACE("int " + std::to_string(c.scripted) + " in [" + std::to_string(c.min) +
                     ", " + std::to_string(c.max) + ")");
        ScriptedRandom random;
        random.PushInt(c.scripted);
        // A new capture for each case, so the count holds only this case's warnings.
        LogCapture capture;
        EXPECT_EQ(random.RangeInt(c.min, c.max), c.expected);
        // A warning is due exactly when the value had to be changed.
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.scripted == c.expected ? 0 : 1)
            << capture.Dump();
    }

    struct FloatCase {
        float scripted, min, max, expected;
    };
    // For floats both ends are allowed, so 1 in 0..1 passes without a warning. Reversed ends span
    // the same range: in 5..2 the value 3 is kept and 6 is brought down to 5.
    const std::vector<FloatCase> floatCases = {
        {1.5f, 0, 1, 1}, {-0.5f, 0, 1, 0}, {3, 5, 2, 3}, {6, 5, 2, 5}, {1, 0, 1, 1},
    };
    for (const FloatCase& c : floatCases) {
        SCOPED_TRACE("float " + std::to_string(c.scripted) + " in " + std::to_string(c.min) +
                     ".." + std::to_string(c.max));
        ScriptedRandom random;
        random.PushFloat(c.scripted);
        LogCapture capture;
        EXPECT_EQ(random.RangeFloat(c.min, c.max), c.expected);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.scripted == c.expected ? 0 : 1)
            << capture.Dump();
    }

    ScriptedRandom random;
    random.PushFloat(-3);
    LogCapture capture;
    // Value01 uses scripted floats as well and clamps them to 0..1, so -3 becomes 0.
    EXPECT_EQ(random.Value01(), 0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ScriptedRandom"));
}

}  // namespace
}  // namespace engine
