#pragma once
// Values that the game hands to analytics: the parameters of an event, in the
// order they were added, and user properties.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

/// `std::monostate` stands for a missing value.
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// The value as text: flags as "True" or "False", numbers in the invariant
/// culture, a missing value as empty text.
std::string EventValueText(const EventValue& value);

} // namespace Base
