#pragma once
// Dates and clocks. DateTime is a plain civil date and time (no time zone inside): whether it
// means UTC or local wall time is up to whoever made it, as with the clocks below.

#include <compare>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A civil date and time with millisecond resolution, proleptic Gregorian calendar.
struct DateTime {
    long long ms = 0;  ///< Milliseconds since 1970-01-01 00:00:00.000 of the same calendar.

    /// A date and time from its fields. Out-of-range fields carry over (month 13 is January of
    /// the next year, day 0 the last day of the previous month, minute 60 the next hour).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    /// The date and time a count of seconds after 1970-01-01 00:00:00.
    static DateTime FromEpochSeconds(long long seconds);
    /// Whole seconds since 1970-01-01 00:00:00, rounded down.
    long long EpochSeconds() const;

    /// Calendar year.
    int Year() const;
    /// Month, 1..12.
    int Month() const;
    /// Day of the month, 1..31.
    int Day() const;
    /// Hour, 0..23.
    int Hour() const;
    /// Minute, 0..59.
    int Minute() const;
    /// Second, 0..59.
    int Second() const;
    /// Millisecond, 0..999.
    int Millisecond() const;
    /// Day of the week, 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;
    /// Day of the year, 1 = January 1st.
    int DayOfYear() const;
    /// The same day at midnight.
    DateTime Date() const;

    /// This moment plus whole days (negative goes back).
    DateTime AddDays(int days) const;
    /// This moment plus seconds, rounded to the nearest millisecond; non-finite input logs a
    /// warning and changes nothing.
    DateTime AddSeconds(double seconds) const;
    /// This moment plus milliseconds.
    DateTime AddMilliseconds(long long milliseconds) const;

    /// Chronological order.
    auto operator<=>(const DateTime&) const = default;
    /// Same millisecond.
    bool operator==(const DateTime&) const = default;

    /// Calendar days from a's date to b's date (times of day ignored); negative when b is
    /// earlier.
    static int DaysBetween(DateTime a, DateTime b);

    /// Text by pattern: yyyy, MM, dd, HH, mm, ss and fff are replaced by zero-padded fields,
    /// every other character is copied as it is.
    std::string Format(std::string_view pattern) const;
    /// "yyyy-MM-dd".
    std::string ToDateText() const;
    /// "yyyy-MM-dd_HH.mm.ss", safe in file names.
    std::string ToFileStamp() const;
    /// "yyyy-MM-dd HH:mm:ss", the general text form.
    std::string ToText() const;

    /// Exactly "yyyy-MM-dd" (year 0001..9999, real calendar day); nullopt otherwise.
    static std::optional<DateTime> ParseDate(std::string_view text);
    /// Exactly "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"; nullopt otherwise.
    static std::optional<DateTime> Parse(std::string_view text);
};

/// Where the game gets the time from; swapped for a FakeClock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current UTC date and time.
    virtual DateTime UtcNow() const = 0;
    /// The current local wall-clock date and time.
    virtual DateTime Now() const = 0;
    /// Monotonic seconds since the clock was made; for durations, never jumps back.
    virtual double RealTime() const = 0;
};

/// The machine's clocks; local time follows the TZ environment variable.
class SystemClock : public Clock {
public:
    /// Starts RealTime at 0.
    SystemClock();
    /// From the system clock.
    DateTime UtcNow() const override;
    /// UTC converted with the current TZ rules.
    DateTime Now() const override;
    /// From the steady clock.
    double RealTime() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

/// A clock that only moves when told to. Starts at 2026-01-01 00:00:00 UTC, local offset 0,
/// RealTime 0. Safe to read from other threads while a test moves it.
class FakeClock : public Clock {
public:
    /// The set UTC time.
    DateTime UtcNow() const override;
    /// UtcNow plus the local offset.
    DateTime Now() const override;
    /// The set real time in seconds.
    double RealTime() const override;

    /// Sets the UTC time (real time is left alone).
    void SetUtcNow(DateTime utc);
    /// Sets local time = UTC + minutes.
    void SetLocalOffsetMinutes(int minutes);
    /// Advances both the date and the real time by seconds.
    void Step(double seconds);
    /// Sets the real time in seconds (the date is left alone).
    void SetRealTime(double seconds);

private:
    mutable std::mutex mutex_;
    DateTime utc_ = DateTime::FromCivil(2026, 1, 1);
    int offsetMinutes_ = 0;
    double realTime_ = 0.0;
};

}  // namespace engine
