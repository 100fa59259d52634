/*
 * Solves for the gravity and launch velocity that give a wanted jump, and evaluates such jumps and
 * Bezier curves at a given time. A caller computes the launch data once, then passes it with the
 * elapsed time to GetPositionAtTime, which returns a displacement that must be added to the start
 * point. Nothing is stored between calls. Inputs that allow no motion give zero velocity instead
 * of a division by zero.
 */
#include "framework/extensions/MovementExtend.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace Base {

using engine::Vector3;

namespace {

// Negative and NaN inputs both give 0, so an unreachable height does not spread NaN through the
// launch data.
float RootOfNonNegative(float v) { return v > 0.0f ? std::sqrt(v) : 0.0f; }

/// Weight of value i of n at t (see CalculateBezier).
float BezierWeight(int i, int n, float t) {
    if (i == 0) return std::pow(1.0f - t, static_cast<float>(n));
    if (i == n - 1) return std::pow(t, static_cast<float>(n - 1));
    return MovementExtend::nCi(n, i) * std::pow(t, static_cast<float>(i)) *
           std::pow(1.0f - t, static_cast<float>(n - i));
}

// One body serves floats and vectors; the sum starts from a value-initialised T, which is what an
// empty list returns.
template <typename T>
T WeightedSum(float t, std::span<const T> values) {
    T sum{};
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) sum = sum + values[static_cast<std::size_t>(i)] * BezierWeight(i, n, t);
    return sum;
}

} // namespace

namespace JumpDataExtend {

// Multiplies the mean of the first and last velocity by t, which is exact under constant gravity:
// u = 4, gravity = -4, t = 1 gives (4 + 0) · 1 · 0.5 = 2.
float GetPositionAtTime(const JumpData& jump, float t) {
    const float u = jump.initialVelocity;
    return (u + (u + jump.gravity * t)) * t * 0.5f;
}

Vector3 GetPositionAtTime(const JumpData3D& jump, float t) {
    const Vector3 u = jump.initialVelocity;
    return (u + (u + jump.gravity * t)) * t * 0.5f;
}

} // namespace JumpDataExtend

namespace MovementExtend {

// Splits t into rise and fall to find the apex time t1, then derives gravity and speed from it.
// For h = 2, p = 0, t = 2: t1 = 2 / (1 + 1) = 1, gravity = -4 and speed = √16 = 4.
JumpData CalculateJumpData(float h, float p, float t) {
    if (!(t > 0.0f)) return {};
    if (h == 0.0f) return {0.0f, p / t};
    // A landing above the apex has no real apex time; it is treated as landing at the apex.
    const float t1 = t / (RootOfNonNegative((h - p) / h) + 1.0f);
    const float g = -2.0f * h / (t1 * t1);
    return {g, RootOfNonNegative(-2.0f * h * g)};
}

JumpData3D CalculateJumpData(Vector3 start, Vector3 end, float h, float g, float& time) {
    time = 0.0f;
    const Vector3 gravity{0.0f, g, 0.0f};
    if (g == 0.0f) return {gravity, Vector3::zero()};
    // Rise time plus fall time. With g = -10, h = 5 and equal start and end heights this is 1 + 1
    // = 2 seconds.
    const float flight = RootOfNonNegative(-2.0f * h / g) + RootOfNonNegative(2.0f * (end.y - start.y - h) / g);
    // The negated comparison also catches NaN, and the finite check stops an infinite time from
    // reaching the divisions below.
    if (!(flight > 0.0f) || !std::isfinite(flight)) return {gravity, Vector3::zero()};
    time = flight;
    const float v = RootOfNonNegative(-2.0f * g * h);
    const float c = g < 0.0f ? 1.0f : -1.0f;
    return {gravity, {(end.x - start.x) / time, c * v, (end.z - start.z) / time}};
}

namespace {
/// One horizontal axis of the bulging motion: (gravity, initial velocity).
std::pair<float, float> BulgeAxis(float d, float o, float t) {
    // Without a bulge the axis moves at constant speed; this also avoids dividing by o below.
    if (o == 0.0f) return {0.0f, d / t};
    const float s = o >= 0.0f ? 1.0f : -1.0f;
    const float t1 = t / (std::sqrt(std::fabs((d - o) / o)) + 1.0f);
    const float gravity = std::fabs(o) * (-2.0f * s) / (t1 * t1);
    return {gravity, s * std::sqrt(std::fabs(-2.0f * o * gravity))};
}
} // namespace

JumpData3D CalculateJumpData(Vector3 start, Vector3 end, Vector3 offset, float t) {
    if (!(t > 0.0f)) return {};
    JumpData3D jump;
    jump.gravity.y = -2.0f * (start.y + offset.y) / (t * t);
    // Solved from the displacement formula, so whatever gravity was chosen, the height at time t
    // is end.y.
    jump.initialVelocity.y = ((end.y - start.y) - 0.5f * jump.gravity.y * t * t) / t;
    std::tie(jump.gravity.x, jump.initialVelocity.x) = BulgeAxis(end.x - start.x, offset.x, t);
    std::tie(jump.gravity.z, jump.initialVelocity.z) = BulgeAxis(end.z - start.z, offset.z, t);
    return jump;
}

Vector3 CalculateQuadraticVelocity(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    t = engine::Mathf::Clamp01(t);
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

float factorial(int n) {
    float product = 1.0f;
    for (int k = 2; k < n; ++k) product *= static_cast<float>(k);
    return product;
}

float nCi(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

float CalculateBezier(float t, std::span<const float> values) { return WeightedSum(t, values); }
Vector3 CalculateBezier(float t, std::span<const Vector3> values) { return WeightedSum(t, values); }

} // namespace MovementExtend

} // namespace Base
