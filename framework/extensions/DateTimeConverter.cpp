/*
 * Reads date text and writes countdown text. Input is trimmed, split into number fields by one of
 * two patterns, then turned into a date; a failure at either step falls through to one fixed date,
 * so the caller gets no error. The countdown shares none of this and reads the clock at each call.
 */
#include "framework/extensions/DateTimeConverter.h"

#include <fmt/format.h>

#include <optional>
#include <regex>

namespace Base::DateTimeConverter {

using engine::DateTime;

namespace {

struct Parts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

int Number(const std::ssub_match& m, int fallback = 0) { return m.matched ? std::stoi(m.str()) : fallback; }

// Reads the digits as a decimal fraction, not a whole number: "5" is padded to "500" and gives
// 500, while "1234567" is cut to "123".
int Milliseconds(const std::ssub_match& m) {
    if (!m.matched) return 0;
    std::string digits = m.str().substr(0, 3);
    digits.resize(3, '0');
    return std::stoi(digits);
}

std::optional<Parts> Match(const std::string& text) {
    static const std::regex iso(
        R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?)?$)");
    static const std::regex us(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?)?$)");
    std::smatch m;
    Parts p;
    // The patterns cannot both match, since one needs four digits before the first separator and
    // the other at most two. Both number the time groups 4 to 7, so the time is read once below.
    if (std::regex_match(text, m, iso)) {
        p.year = Number(m[1]);
        p.month = Number(m[2]);
        p.day = Number(m[3]);
    } else if (std::regex_match(text, m, us)) {
        p.month = Number(m[1]);
        p.day = Number(m[2]);
        p.year = Number(m[3]);
    } else {
        return std::nullopt;
    }
    p.hour = Number(m[4]);
    p.minute = Number(m[5]);
    p.second = Number(m[6]);
    p.millisecond = Milliseconds(m[7]);
    return p;
}

std::optional<DateTime> Build(const Parts& p) {
    // The read-back below compares only year, month and day, so the time fields must be checked
    // here. Month and day are left to it: 02/30/2023 fits the pattern but is refused there.
    if (p.year < 1 || p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
    const DateTime date = DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
    // FromParts clamps invalid fields; a date that does not read back was not a real date.
    if (date.Year() != p.year || date.Month() != p.month || date.Day() != p.day) return std::nullopt;
    return date;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

DateTime ToDateTime(std::string_view text) {
    if (auto parts = Match(Trimmed(text))) {
        if (auto date = Build(*parts)) return *date;
    }
    return DateTime::FromParts(1999, 1, 1);
}

std::string ToCountDown(DateTime point) {
    const std::int64_t span = point.Ticks() - DateTime::Now().Ticks();
    if (span <= 0) return {};
    const std::int64_t totalSeconds = span / DateTime::TicksPerSecond;
    // With 90061 seconds left (1 day, 1 hour, 1 minute, 1 second), 25 % 24 gives 1 and the text is
    // "01:01:01".
    const auto hours = (totalSeconds / 3600) % 24;
    const auto minutes = (totalSeconds / 60) % 60;
    const auto seconds = totalSeconds % 60;
    if (hours <= 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

} // namespace Base::DateTimeConverter
