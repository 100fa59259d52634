#pragma once
// Calendar time and elapsed time. The wall clock gives local and UTC date-times
// and their saved form, 100 ns ticks since 0001-01-01; the monotonic clock gives
// elapsed seconds that never go back. Both can be replaced in tests.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// A calendar date-time, stored as 100 ns ticks since 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    /// Month 1..12, day 1..31; invalid fields clamp to the nearest valid date.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    /// Local time of the wall clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / (TicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / (TicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
    /// 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    /// Saturates at the representable range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    /// (this - other) in seconds.
    double SecondsSince(DateTime other) const { return static_cast<double>(ticks_ - other.ticks_) / TicksPerSecond; }
    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    /// Custom pattern with yyyy, MM, dd, HH, mm, ss, fff.
    std::string Format(const std::string& pattern) const;

    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

private:
    std::int64_t ticks_ = 0;
};

class WallClock {
public:
    /// Returns UTC ticks and the local offset in seconds.
    using Source = std::function<std::int64_t()>;
    /// Replaces the source of UTC ticks (empty restores the system clock).
    static void SetUtcSource(Source source);
    /// Fixes the local offset from UTC in seconds (tests); unset uses the system zone.
    static void SetLocalOffset(std::function<std::int64_t(std::int64_t utcTicks)> offsetSeconds);
    static std::int64_t UtcTicks();
    static std::int64_t LocalTicks();
};

class MonotonicClock {
public:
    using Source = std::function<double()>;
    /// Seconds since an arbitrary start; never decreases.
    static double Seconds();
    /// Replaces the source (empty restores the steady system clock).
    static void SetSource(Source source);
};

} // namespace engine
