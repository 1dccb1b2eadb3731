/*
 * Does calendar arithmetic on a single count of milliseconds since 1970-01-01, and supplies that
 * count from the system or from a clock set by hand. Dates become day numbers through
 * DaysFromCivil and return through CivilFromDays; the field getters, Format and the parsers all
 * build on those two. Division rounds down throughout, so moments before 1970 fall on the right
 * day. A DateTime carries no time zone: Now returns local wall time in the same form as UtcNow.
 * FakeClock guards its state with a mutex, and its two times move together only through Step.
 */
#include "engine/Clock.h"

#include <time.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {

// The long long type matters: int fields multiplied by these constants are widened first, while 25
// days in milliseconds already exceed a 32-bit int.
constexpr long long kMsPerSecond = 1000;
constexpr long long kMsPerMinute = 60 * kMsPerSecond;
constexpr long long kMsPerHour = 60 * kMsPerMinute;
constexpr long long kMsPerDay = 24 * kMsPerHour;
// Far beyond any date the game meets, and small enough that milliseconds never overflow.
constexpr long long kMaxAbsYear = 200000;

// C++ division truncates towards zero; this steps down when the signs differ and a remainder is
// left. FloorDiv(-1, 1000) is -1, not 0.
long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// For a positive divisor the result lies in [0, b): one millisecond before midnight, -1 modulo a
// day, gives 86399999.
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

long long SaturatingAdd(long long a, long long b) {
    long long out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // Overflow needs both operands of the same sign, so the sign of b alone tells which limit
        // was passed.
        return b > 0 ? std::numeric_limits<long long>::max()
                     : std::numeric_limits<long long>::min();
    }
    return out;
}

// Days since 1970-01-01 of a proleptic Gregorian date, month 1..12, day counted from 1.
// Howard Hinnant's days_from_civil: years start in March so the leap day falls last.
long long DaysFromCivil(long long year, int month, long long day) {
    // January and February count as the end of the previous March-based year.
    year -= month <= 2 ? 1 : 0;
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;                                    // [0, 399]
    const long long monthFromMarch = month > 2 ? month - 3 : month + 9;              // [0, 11]
    // Gives the days before each month counted from March: April (1) is 155 / 5 = 31, May (2) is
    // 308 / 5 = 61.
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;            // [0, 365]
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and the last constant moves day 0 to 1970-01-01. That
    // date gives era 4, year 369 and day of year 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    long long year;
    int month;
    int day;
};

// The inverse of DaysFromCivil.
CivilDate CivilFromDays(long long days) {
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;                                  // [0, 146096]
    // Takes out the leap days before dividing by 365. On the last day of an era, (146096 - 100 + 4
    // - 1) / 365 is 399; a plain division would give 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 /
    // 153 = 1, April.
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;                      // [0, 11]
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February move back into the following civil year, undoing the shift in
    // DaysFromCivil.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1..12, since it indexes the table directly.
int DaysInMonth(long long year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

long long DayNumber(const DateTime& t) { return FloorDiv(t.ms, kMsPerDay); }

long long MsOfDay(const DateTime& t) { return FloorMod(t.ms, kMsPerDay); }

// The sign does not count towards the width: -5 at width 4 becomes -0005. Longer numbers are kept
// whole, never cut.
void AppendPadded(std::string& out, long long value, int width) {
    if (value < 0) {
        out += '-';
        value = -value;
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads exactly count decimal digits at text[pos...].
bool ReadDigits(std::string_view text, std::size_t pos, int count, int& out) {
    // Refuses a short text before any character is read. Signs and spaces fail as well, and out
    // changes only on success.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Months outside 1..12 carry into the year: month 14 of 2023 is February 2024, and month 0 is
    // December of the year before.
    long long y = static_cast<long long>(year) + FloorDiv(static_cast<long long>(month) - 1, 12);
    const int m = static_cast<int>(FloorMod(static_cast<long long>(month) - 1, 12)) + 1;
    // Checked after the month carry, because the carry can itself push the year past the limit.
    if (y > kMaxAbsYear || y < -kMaxAbsYear) {
        Log::Warning("DateTime year " + std::to_string(y) + " is out of range; clamped");
        y = y > 0 ? kMaxAbsYear : -kMaxAbsYear;
    }
    // The day is an offset from the first of the month, so it may overrun: 30 February 2023
    // becomes 2 March, and day 0 is the last day of the previous month.
    const long long days = DaysFromCivil(y, m, 1) + (static_cast<long long>(day) - 1);
    DateTime out;
    // Time fields are not range-checked either; hour 25 gives 01:00 on the next day.
    out.ms = days * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute +
             second * kMsPerSecond + millisecond;
    return out;
}

DateTime DateTime::FromEpochSeconds(long long seconds) {
    DateTime out;
    // Seconds too large for a millisecond count stick at the nearest limit instead of wrapping
    // round.
    if (__builtin_mul_overflow(seconds, kMsPerSecond, &out.ms)) {
        out.ms = seconds > 0 ? std::numeric_limits<long long>::max()
                             : std::numeric_limits<long long>::min();
    }
    return out;
}

// Rounds down, so -1 ms belongs to second -1.
long long DateTime::EpochSeconds() const { return FloorDiv(ms, kMsPerSecond); }

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DayNumber(*this)).year); }

int DateTime::Month() const { return CivilFromDays(DayNumber(*this)).month; }

int DateTime::Day() const { return CivilFromDays(DayNumber(*this)).day; }

int DateTime::Hour() const { return static_cast<int>(MsOfDay(*this) / kMsPerHour); }

// The remainder by 60 strips the whole hours from the minutes since midnight.
int DateTime::Minute() const { return static_cast<int>(MsOfDay(*this) / kMsPerMinute % 60); }

int DateTime::Second() const { return static_cast<int>(MsOfDay(*this) / kMsPerSecond % 60); }

int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(*this) % kMsPerSecond); }

// Counts from Sunday as 0; adding 4 puts day 0 on Thursday, and the floored remainder keeps
// earlier days in 0..6.
int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(FloorMod(DayNumber(*this) + 4, 7));
}

int DateTime::DayOfYear() const {
    const long long days = DayNumber(*this);
    // 1 January is day 1, and 31 December of a leap year is 366.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Date() const {
    DateTime out;
    // Midnight at or before the moment, before 1970 as well: -1 ms becomes -86400000.
    out.ms = DayNumber(*this) * kMsPerDay;
    return out;
}

DateTime DateTime::AddDays(int days) const {
    return AddMilliseconds(static_cast<long long>(days) * kMsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double milliseconds = seconds * 1000.0;
    // The bound sits just under the long long limit of about 9.22e18, so llround always has a
    // result that fits.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 9.0e18) {
        Log::Warning("DateTime::AddSeconds ignored a non-finite or huge amount");
        return *this;
    }
    return AddMilliseconds(std::llround(milliseconds));
}

DateTime DateTime::AddMilliseconds(long long milliseconds) const {
    DateTime out;
    out.ms = SaturatingAdd(ms, milliseconds);
    return out;
}

int DateTime::DaysBetween(DateTime a, DateTime b) {
    // Counts midnights crossed, not spans of 24 hours: 23:59 to 00:01 the next day is 1. Negative
    // when b is on an earlier day.
    return static_cast<int>(DayNumber(b) - DayNumber(a));
}

// Replaces the tokens from left to right and copies other characters. Case matters, as MM is the
// month and mm the minute. There is no escape, so a pattern cannot hold a literal dd or ss.
std::string DateTime::Format(std::string_view pattern) const {
    const CivilDate date = CivilFromDays(DayNumber(*this));
    std::string out;
    out.reserve(pattern.size() + 8);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            AppendPadded(out, date.year, 4);
            i += 4;
        } else if (rest.starts_with("fff")) {
            AppendPadded(out, Millisecond(), 3);
            i += 3;
        } else if (rest.starts_with("MM")) {
            AppendPadded(out, date.month, 2);
            i += 2;
        } else if (rest.starts_with("dd")) {
            AppendPadded(out, date.day, 2);
            i += 2;
        } else if (rest.starts_with("HH")) {
            AppendPadded(out, Hour(), 2);
            i += 2;
        } else if (rest.starts_with("mm")) {
            AppendPadded(out, Minute(), 2);
            i += 2;
        } else if (rest.starts_with("ss")) {
            AppendPadded(out, Second(), 2);
            i += 2;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

std::string DateTime::ToDateText() const { return Format("yyyy-MM-dd"); }

// Holds no colon or space, and Parse does not accept this form.
std::string DateTime::ToFileStamp() const { return Format("yyyy-MM-dd_HH.mm.ss"); }

std::string DateTime::ToText() const { return Format("yyyy-MM-dd HH:mm:ss"); }

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    // The length is tested first, which keeps the fixed indexes below within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
        !ReadDigits(text, 8, 2, day)) {
        return std::nullopt;
    }
    // Stricter than FromCivil, which would roll a bad day over: 2023-02-29 is refused here,
    // 2024-02-29 is accepted. The month test must precede DaysInMonth, which indexes by it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return FromCivil(year, month, day);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A bare date means midnight. Otherwise the text needs the exact 19-character layout that
    // ToText writes for four-digit years.
    if (text.size() == 10) return ParseDate(text);
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const std::optional<DateTime> date = ParseDate(text.substr(0, 10));
    int hour = 0, minute = 0, second = 0;
    if (!date || !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // A leap second written as 60 is refused.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return date->AddMilliseconds(hour * kMsPerHour + minute * kMsPerMinute +
                                 second * kMsPerSecond);
}

// ---------------------------------------------------------------------------------------------
// SystemClock

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    DateTime out;
    // Floors where a plain duration cast would truncate towards zero, in keeping with FloorDiv for
    // times before 1970.
    out.ms = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
    return out;
}

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    const time_t seconds = static_cast<time_t>(utc.EpochSeconds());
    tm local{};
    tzset();  // pick up a TZ changed since the last call
    if (localtime_r(&seconds, &local) == nullptr) {
        Log::Warning("SystemClock: local time unavailable, using UTC");
        return utc;
    }
    // tm counts years from 1900 and months from 0. It has whole seconds only, so the milliseconds
    // are added back from the UTC time; local offsets are taken as whole seconds.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, local.tm_sec)
        .AddMilliseconds(FloorMod(utc.ms, kMsPerSecond));
}

double SystemClock::RealTime() const {
    // The steady clock ignores changes to the system time, so this value never runs backwards.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    return elapsed.count();
}

// ---------------------------------------------------------------------------------------------
// FakeClock

DateTime FakeClock::UtcNow() const {
    const std::lock_guard lock(mutex_);
    return utc_;
}

DateTime FakeClock::Now() const {
    const std::lock_guard lock(mutex_);
    // The offset affects local time only: 60 puts Now one hour ahead of UtcNow.
    return utc_.AddMilliseconds(offsetMinutes_ * kMsPerMinute);
}

double FakeClock::RealTime() const {
    const std::lock_guard lock(mutex_);
    return realTime_;
}

void FakeClock::SetUtcNow(DateTime utc) {
    const std::lock_guard lock(mutex_);
    // Leaves realTime_ alone, as when a system's date is changed while its steady clock runs on.
    utc_ = utc;
}

void FakeClock::SetLocalOffsetMinutes(int minutes) {
    const std::lock_guard lock(mutex_);
    offsetMinutes_ = minutes;
}

void FakeClock::Step(double seconds) {
    // Refused before either value is touched, since a NaN added to realTime_ would stay there
    // through every later step.
    if (!std::isfinite(seconds)) {
        Log::Warning("FakeClock::Step ignored a non-finite step");
        return;
    }
    const std::lock_guard lock(mutex_);
    // Wall time moves in whole milliseconds, rounded by AddSeconds, while realTime_ keeps the full
    // fraction. Many steps of 0.0004 s therefore advance only realTime_.
    utc_ = utc_.AddSeconds(seconds);
    realTime_ += seconds;
}

void FakeClock::SetRealTime(double seconds) {
    const std::lock_guard lock(mutex_);
    // Sets the elapsed time by itself; the date stays where it was.
    realTime_ = seconds;
}

}  // namespace engine
