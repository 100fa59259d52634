#pragma once
// Launch parameters for ballistic motion and Bezier curve helpers. Gravity is
// negative when it pulls down; distances in metres, times in seconds, speeds in
// m/s, accelerations in m/s².
#include "engine/base/Math.h"

#include <span>

namespace Base {

/// A vertical launch: gravity (m/s²) and initial speed (m/s).
struct JumpData {
    float gravity = 0;
    float initialVelocity = 0;

    constexpr JumpData() = default;
    constexpr JumpData(float gravity_, float initialVelocity_) : gravity(gravity_), initialVelocity(initialVelocity_) {}
};

/// A launch in space: gravity (m/s²) and initial velocity (m/s) per axis.
struct JumpData3D {
    engine::Vector3 gravity;
    engine::Vector3 initialVelocity;

    constexpr JumpData3D() = default;
    constexpr JumpData3D(engine::Vector3 gravity_, engine::Vector3 initialVelocity_)
        : gravity(gravity_), initialVelocity(initialVelocity_) {}
};

namespace JumpDataExtend {
/// Displacement from the launch point after t seconds: u·t + ½·g·t².
float GetPositionAtTime(const JumpData& jump, float t);
engine::Vector3 GetPositionAtTime(const JumpData3D& jump, float t);
} // namespace JumpDataExtend

namespace MovementExtend {
/// A vertical jump that rises h metres above the start and lands p metres above
/// it after t seconds. t of 0 or less stays at the start; h of 0 is a straight
/// line to p.
JumpData CalculateJumpData(float h, float p, float t);
/// A jump from start to end rising h metres above the start under gravity g
/// (m/s², along world up); `time` receives the flight time in seconds. Without
/// gravity, or when no flight is possible, the motion stays at the start with a
/// time of 0.
JumpData3D CalculateJumpData(engine::Vector3 start, engine::Vector3 end, float h, float g, float& time);
/// A motion from start to end in exactly t seconds bulging by offset on each
/// axis. t of 0 or less stays at the start.
JumpData3D CalculateJumpData(engine::Vector3 start, engine::Vector3 end, engine::Vector3 offset, float t);
/// Derivative of the quadratic Bezier curve p0, p1, p2 at t (limited to [0, 1]).
engine::Vector3 CalculateQuadraticVelocity(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
/// Product of the whole numbers 1 .. n − 1 (1 for n ≤ 2).
float factorial(int n);
float nCi(int n, int i);
/// Weighted sum of the values at t; 0 for an empty list.
float CalculateBezier(float t, std::span<const float> values);
engine::Vector3 CalculateBezier(float t, std::span<const engine::Vector3> values);
} // namespace MovementExtend

} // namespace Base
