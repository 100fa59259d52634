#pragma once
// Identifiers derived from display names (stage and level ids).
#include <string>
#include <string_view>

namespace Base::StringExtend {

/// Lower-cases name (ASCII rules, whatever the process locale), turns every " "
/// and "-" into "_" and every dotless "ı" into "i". Inner capitals give no
/// separator: "City Race" gives "city_race", "CityRace" gives "cityrace".
std::string RegexToId(std::string_view name);

} // namespace Base::StringExtend
