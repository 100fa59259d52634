#pragma once
// The naming rules of analytics events and parameter values.
#include "engine/sdk/Analytics.h"
#include "services/analytics/EventValue.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

class AnalyticsNaming {
public:
    static constexpr std::size_t MaxEventNameLength = 32;

    /// The first 32 characters, lower-cased, every dotless "ı" made "i".
    static std::string EventName(std::string_view name);
    /// "_" before every capital that continues a word (after a letter, digit
    /// or "_"), lower-cased, every dotless "ı" made "i": IRON -> i_r_o_n,
    /// CarSport -> car_sport.
    static std::string SplitWords(std::string_view text);
    /// A text that contains "_" unchanged, any other through SplitWords.
    static std::string TextValue(std::string_view text);
    /// The parameters as sent: keys lower-cased; floating-point and integer
    /// values kept as numbers, texts through TextValue, anything else as its
    /// text; a missing value gives no parameter.
    static std::vector<engine::AnalyticsParameter> Parameters(const EventParameters& parameters);
    static std::string Lower(std::string_view text);
};

} // namespace Base
