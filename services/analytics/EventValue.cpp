/*
 * Converts an event value to text by visiting the variant with one overload per alternative.
 */
#include "services/analytics/EventValue.h"

#include <fmt/format.h>

namespace Base {

std::string EventValueText(const EventValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        // Without this overload a flag would be promoted to int and print as "1" or "0".
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        // Gives the shortest text that reads back as the same number, so 0.1f prints as "0.1".
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, value);
}

} // namespace Base
