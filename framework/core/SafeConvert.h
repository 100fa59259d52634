#pragma once
// Float to 32-bit integer conversions that never overflow: NaN gives 0 and
// values beyond the int range give the nearest bound.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Base {

/// Drops the fraction (towards zero).
inline std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    const double v = std::trunc(static_cast<double>(value));
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

/// The largest whole number not above `value`.
inline std::int32_t FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

} // namespace Base
