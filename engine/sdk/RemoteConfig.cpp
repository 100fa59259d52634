/*
 * Converts configuration values, which are held as text, to integers or booleans on request, and
 * names the fetch states. Both conversions ignore surrounding blanks and return nullopt for text
 * that does not fit, so a caller can tell a bad value from 0 or false.
 */
#include "engine/sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can hold, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The result is a view into the caller's text and must not outlive it.
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

std::string_view FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Invalid: return "Invalid";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
    }
    return "Unknown";
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::string_view text = Trimmed(text_);
    // from_chars accepts a minus sign but no plus, so "+5" needs its sign removed to give 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12abc" and "1.5" stop early and give
    // nullopt. A number too large for 64 bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string text = Lower(Trimmed(text_));
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off"})
        if (text == no) return false;
    // Text in neither list, such as "2" or an empty value, is not taken as false.
    return std::nullopt;
}

} // namespace engine
