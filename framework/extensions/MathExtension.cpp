/*
 * Stateless number and vector helpers, each computing its result from its arguments alone.
 */
#include "framework/extensions/MathExtension.h"

#include <cmath>

namespace Base {

using engine::Vector2;
using engine::Vector3;

namespace MathExtension {

float Clamp(float v) { return Clamp(v, 0.0f, 1.0f); }

// A NaN fails both comparisons and is returned unchanged.
float Clamp(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

float Abs(float v) { return std::fabs(v); }
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }

Vector3 ZeroHeight(Vector3 v) { return {v.x, 0.0f, v.z}; }

// At t = 0 only 2·p1 remains, halved to p1; at t = 1 the p0, p1 and p3 terms cancel and leave p2.
// The slope at p1 is (p2 - p0) / 2. t is not limited, so values outside [0, 1] extrapolate.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace MathExtension

namespace VectorExtend {
Vector3 Multi(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
Vector3 Multi(Vector3 a, float x, float y, float z) { return {a.x * x, a.y * y, a.z * z}; }
Vector2 Multi(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace VectorExtend

} // namespace Base
