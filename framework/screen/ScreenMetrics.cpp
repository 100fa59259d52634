#include "framework/screen/ScreenMetrics.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Base::ScreenMetrics {

namespace {
struct Band {
    double upTo; // inclusive upper bound of the ratio
    DeviceClass device;
};
// The bounds are compared in double precision against the ratio widened from
// single precision, so 1.34f (1.340000033...) lies above the 1.34 bound.
constexpr std::array<Band, 6> Bands{{
    {1.0, {1.22f, true}},
    {1.34, {1.12f, true}},
    {1.67, {1.02f, false}},
    {1.78, {1.0f, false}},
    {2.0, {0.96f, false}},
    {2.06, {0.95f, false}},
}};
constexpr DeviceClass LongerThanAll{1.0f, false};
} // namespace

DeviceClass ForRatio(float ratio) {
    const double r = ratio;
    for (const Band& band : Bands) {
        if (r <= band.upTo) return band.device;
    }
    return LongerThanAll;
}

int Factor(int a, int b) {
    a = std::abs(a);
    b = std::abs(b);
    while (b != 0) {
        const int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

float DiagonalInches(int widthPx, int heightPx, float dpi) {
    if (!(dpi > 0.0f)) return 0.0f;
    const float w = static_cast<float>(widthPx) / dpi;
    const float h = static_cast<float>(heightPx) / dpi;
    return std::sqrt(w * w + h * h);
}

} // namespace Base::ScreenMetrics
