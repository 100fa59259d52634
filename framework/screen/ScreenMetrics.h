#pragma once
// Pure screen arithmetic: the UI scale factor for an aspect ratio with its
// tablet or phone class, the greatest common divisor of two sizes, and the
// physical diagonal of a screen.
namespace Base::ScreenMetrics {

struct DeviceClass {
    float scale = 1.0f;
    bool isTablet = false;
};

/// Scale factor and class for `ratio`, the long side over the short side.
/// Ratios up to 1.34 are tablet-like, longer ones phone-like.
DeviceClass ForRatio(float ratio);
/// Greatest common divisor by Euclid's method; 0 when both are 0.
int Factor(int a, int b);
/// √((width / dpi)² + (height / dpi)²) in inches for pixel sizes; 0 when dpi ≤ 0.
float DiagonalInches(int widthPx, int heightPx, float dpi);

} // namespace Base::ScreenMetrics
