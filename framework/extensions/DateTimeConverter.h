#pragma once
// Date parsing and countdown text.
#include "engine/time/WallClock.h"

#include <string>
#include <string_view>

namespace Base::DateTimeConverter {

/// The date and time in text, read with invariant conventions: "yyyy-MM-dd",
/// "yyyy/MM/dd" or "MM/dd/yyyy", optionally followed by "HH:mm", "HH:mm:ss" or
/// "HH:mm:ss.fff" (a "T" may separate an ISO date from its time). Unparsable
/// text gives 1 January 1999, 00:00.
engine::DateTime ToDateTime(std::string_view text);
/// The time left until point (local time) as "MM:SS", or "HH:MM:SS" when the
/// hours component (0 to 23; whole days are not shown) is above 0. Empty when
/// the point is not in the future.
std::string ToCountDown(engine::DateTime point);

} // namespace Base::DateTimeConverter
