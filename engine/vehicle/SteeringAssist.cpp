#include "engine/vehicle/SteeringAssist.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRad = 3.14159265f / 180.0f;
/// Steering speed of the front wheels (degrees a second).
constexpr float kSteerRate = 200;
/// What the tyres carry sideways (m/s²).
constexpr float kMaxLateralAcceleration = 9.0f;

} // namespace

float SteeringAssist::Steer(float steerInput, float speedKmh, float maxSpeedKmh, float dt) {
    const float atSpeed = 1 - 0.65f * std::clamp(std::fabs(speedKmh) / std::max(1.0f, maxSpeedKmh), 0.0f, 1.0f);
    const float target = std::clamp(steerInput, -1.0f, 1.0f) * settings_.maxSteerAngle * settings_.sensitivity * atSpeed;
    const float step = kSteerRate * dt;
    angle_ += std::clamp(target - angle_, -step, step);
    return angle_;
}

SteeringAssist::Correction SteeringAssist::Assist(Vector3 localVelocity, float yawRate, float handbrake,
                                                  float wheelbase, float dt) const {
    const float keep = 1 - std::clamp(handbrake, 0.0f, 1.0f);
    Correction c;
    c.lateralVelocity = localVelocity.x * (1 - std::clamp(4 * settings_.linear * keep * dt, 0.0f, 1.0f));
    // The rate the steering asks for, held to what the tyres can carry.
    const float grip = kMaxLateralAcceleration / std::max(1.0f, std::fabs(localVelocity.z));
    const float wanted = std::clamp(localVelocity.z * std::tan(angle_ * kRad) / std::max(0.5f, wheelbase), -grip, grip);
    c.yawRateChange = (wanted - yawRate) * std::clamp(4 * settings_.angular * keep * dt, 0.0f, 1.0f);
    return c;
}

} // namespace engine
