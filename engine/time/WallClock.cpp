/*
 * Converts 100 ns tick counts to calendar fields and text and back, and supplies the current ticks
 * and elapsed seconds from replaceable sources. Now and UtcNow go through WallClock, which calls
 * an installed function if there is one and the system clock otherwise. One mutex guards the three
 * installed functions; readers copy them under the lock and call the copy after releasing it.
 */
#include "engine/time/WallClock.h"

#include "engine/base/ProcessState.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
WallClock::Source g_utcSource;
std::function<std::int64_t(std::int64_t)> g_offset;
MonotonicClock::Source g_monotonic;

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d) {
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Counts the completed years before y, so 0001-01-01 gives day 0 and 2000-01-01 gives 729635 +
    // 499 - 19 + 4 = 730119.
    std::int64_t yy = y - 1;
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[m - 1] + (d - 1);
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The table holds common-year offsets, so a leap year's extra day counts only from March on.
    if (leap && m > 2) ++days;
    return days;
}

// Needs m in 1..12, as it indexes the table directly; FromParts clamps the month before calling.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01 and use the era algorithm.
    std::int64_t z = days + 306; // 0001-01-01 is day 306 after 0000-03-01
    // An era is 400 years, or 146097 days. Years here start on 1 March, which puts the leap day at
    // the end of the year.
    std::int64_t era = z / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 of an era is a 29 February: (1460 -
    // 1) / 365 keeps it in year 3, where a plain division would give 4.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and each run of five from there spans 153 days. For
    // 0001-01-01, doy is 306 and mp is 10, which maps to January of the following civil year.
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

std::int64_t SystemUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

std::int64_t SystemOffsetSeconds(std::int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

} // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = year < 1 ? 1 : (year > 9999 ? 9999 : year);
    month = month < 1 ? 1 : (month > 12 ? 12 : month);
    // The day limit depends on the clamped year and month, so 2023-02-31 becomes 2023-02-28.
    int dim = DaysInMonth(year, month);
    day = day < 1 ? 1 : (day > dim ? dim : day);
    std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay;
    // Time fields carry instead of clamping: hour 25 gives 01:00 on the next day, and minute -1 at
    // hour 0 gives 23:59 on the day before. Only the final total is limited.
    ticks += (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    ticks += static_cast<std::int64_t>(millisecond) * 10'000;
    return DateTime(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks));
}

DateTime DateTime::Now() { return DateTime(WallClock::LocalTicks()); }
DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcTicks()); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Doubles near present-day tick counts are 128 apart, so the result is good to about 13
    // microseconds, not to a single tick.
    double ticks = static_cast<double>(ticks_) + seconds * TicksPerSecond;
    // Written as a negation so that NaN also ends here; converting NaN to an integer is undefined.
    if (!(ticks > 0)) return DateTime(0);
    if (ticks >= static_cast<double>(MaxTicks)) return DateTime(MaxTicks);
    return DateTime(static_cast<std::int64_t>(ticks));
}

std::string DateTime::ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::Format(const std::string& pattern) const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Matching is case-sensitive, so MM is the month and mm the minute. A token cut short by
        // the end of the pattern does not match and its letters are copied, so "HH:m" at seven
        // o'clock gives "07:m".
        auto starts = [&](const char* token) {
            return pattern.compare(i, std::char_traits<char>::length(token), token) == 0;
        };
        if (starts("yyyy")) {
            out += fmt::format("{:04d}", y);
            i += 4;
        } else if (starts("MM")) {
            out += fmt::format("{:02d}", m);
            i += 2;
        } else if (starts("dd")) {
            out += fmt::format("{:02d}", d);
            i += 2;
        } else if (starts("HH")) {
            out += fmt::format("{:02d}", Hour());
            i += 2;
        } else if (starts("mm")) {
            out += fmt::format("{:02d}", Minute());
            i += 2;
        } else if (starts("ss")) {
            out += fmt::format("{:02d}", Second());
            i += 2;
        } else if (starts("fff")) {
            out += fmt::format("{:03d}", Millisecond());
            i += 3;
        } else {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

void WallClock::SetUtcSource(Source source) {
    std::lock_guard lock(g_mutex);
    g_utcSource = std::move(source);
}

void WallClock::SetLocalOffset(std::function<std::int64_t(std::int64_t)> offsetSeconds) {
    std::lock_guard lock(g_mutex);
    g_offset = std::move(offsetSeconds);
}

std::int64_t WallClock::UtcTicks() {
    Source source;
    {
        std::lock_guard lock(g_mutex);
        // Calling the copy outside the lock lets a source use the setters itself; the mutex is not
        // recursive, so doing that under the lock would deadlock.
        source = g_utcSource;
    }
    return source ? source() : SystemUtcTicks();
}

std::int64_t WallClock::LocalTicks() {
    // Must come before the lock below, since UtcTicks takes the same mutex.
    std::int64_t utc = UtcTicks();
    std::function<std::int64_t(std::int64_t)> offset;
    {
        std::lock_guard lock(g_mutex);
        offset = g_offset;
    }
    std::int64_t seconds = offset ? offset(utc) : SystemOffsetSeconds(utc);
    return utc + seconds * DateTime::TicksPerSecond;
}

double MonotonicClock::Seconds() {
    Source source;
    {
        std::lock_guard lock(g_mutex);
        source = g_monotonic;
    }
    if (source) return source();
    // Set once, by the first call that finds no installed source, so system readings count from
    // that call and not from process start.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void MonotonicClock::SetSource(Source source) {
    std::lock_guard lock(g_mutex);
    g_monotonic = std::move(source);
}

namespace {
const ProcessState::Registrar kWallClockReset{"engine::WallClock", [] {
                                                  WallClock::SetUtcSource({});
                                                  WallClock::SetLocalOffset({});
                                              }};
// Clears only the installed function. The static start in Seconds stays, so system readings
// continue from the same zero point.
const ProcessState::Registrar kMonotonicClockReset{"engine::MonotonicClock", [] { MonotonicClock::SetSource({}); }};
} // namespace

} // namespace engine
